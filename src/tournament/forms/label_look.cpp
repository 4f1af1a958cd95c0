/*
 * Styles labels: SetForeColor converts the VB colour and writes it as WindowText into a copy of
 * the label's palette, and SetPanelFont applies DesignFont.
 */
#include "tournament/forms/label_look.h"

#include "controls/kit/vb_units.h"
#include "table/design_font.h"

namespace corvana {

void SetForeColor(KitLabel& label, quint32 vbColor) {
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, FromVbColor(vbColor));
    label.setPalette(colours);
}

void SetPanelFont(KitLabel& label, double points) {
    label.setFont(DesignFont(points));
}

} // namespace corvana
