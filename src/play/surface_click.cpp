/*
 * Runs the side-window registry's surface-click action, then hides the three membership pictures
 * on the table window.
 */
#include "play/surface_click.h"

#include "play/table_context.h"
#include "table/main_form.h"

namespace corvana {
void Pic1_Click(TableContext& ctx) {
    ctx.sideWindows.Run(SideWindowAction::SurfaceClick);
    MainForm& form = ctx.form;
    for (ImageControl* picture : {&form.img_vipshow, &form.img_buyvip, &form.img_vipclose})
        picture->hide();
}

} // namespace corvana
