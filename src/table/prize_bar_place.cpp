#include "table/prize_bar_place.h"

#include "controls/kit/vb_units.h"
#include "table/main_form.h"

namespace corvana {

QPoint AbovePrizeBar(const MainForm& form, QSize window) {
    const QPoint corner = form.Pic1.mapToGlobal(
        QPoint(RoundToPixel(form.imgLocation.Left()), RoundToPixel(form.imgLocation.Top())));
    return {corner.x() - window.width(), corner.y() - window.height()};
}

} // namespace corvana
