#include "table/prize_bar_place.h"

#include "controls/kit/vb_units.h"
#include "table/main_form.h"

namespace corvana {
namespace {

constexpr int kPlayButtons = 3; // play, hint, pass

QRect OnScreen(const MainForm& form, const QRect& onTable) {
    return {form.Pic1.mapToGlobal(onTable.topLeft()), onTable.size()};
}

bool PrizeBarOnTable(const MainForm& form) {
    return form.Pic_prize.geometry().bottom() < form.Pic1.height();
}

} // namespace

QPoint ClearOfPlayButtons(const MainForm& form, QRect window) {
    QRect buttons;
    for (int i = 0; i < kPlayButtons && form.Operation.Exists(i); ++i)
        buttons |= form.Operation[i].geometry();
    const QRect shown = OnScreen(form, buttons);
    if (window.intersects(shown))
        window.moveBottom(shown.top() - 1);
    return window.topLeft();
}

QPoint AbovePrizeBar(const MainForm& form, QSize window) {
    const QPoint strip = form.Pic1.mapToGlobal(
        QPoint(RoundToPixel(form.imgLocation.Left()), RoundToPixel(form.imgLocation.Top())));
    const QPoint designed(strip.x() - window.width(), strip.y() - window.height());
    if (PrizeBarOnTable(form))
        return designed;
    const int tableRight = OnScreen(form, form.Pic1.rect()).right();
    return ClearOfPlayButtons(form,
                              QRect(QPoint(tableRight - window.width() + 1, designed.y()), window));
}

} // namespace corvana
