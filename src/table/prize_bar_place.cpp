/*
 * Computes screen positions for windows opened from the bottom strip by mapping table coordinates
 * in Pic1 to global ones. On the small table it shifts such windows to the table's right edge and
 * raises them out of the action buttons' way.
 */
#include "table/prize_bar_place.h"

#include "controls/kit/vb_units.h"
#include "state/table_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

QRect OnScreen(const MainForm& form, const QRect& onTable) {
    return {form.Pic1.mapToGlobal(onTable.topLeft()), onTable.size()};
}

bool PrizeBarOnTable(const MainForm& form) {
    return form.Pic_prize.geometry().bottom() < form.Pic1.height();
}

} // namespace

// Each raise moves the window up past one button, so at most one pass per button is needed.
QPoint ClearOfActionButtons(const MainForm& form, QRect window) {
    for (int pass = 0; pass < TableState::kActionButtons; ++pass) {
        bool raised = false;
        for (int i = 0; i < TableState::kActionButtons && form.Operation.Exists(i); ++i) {
            const QRect button = OnScreen(form, form.Operation[i].geometry());
            if (!window.intersects(button))
                continue;
            // moveBottom keeps the height, so the window ends one row above the button: a button
            // top of 500 puts the window's bottom at 499.
            window.moveBottom(button.top() - 1);
            raised = true;
        }
        if (!raised)
            break;
    }
    return window.topLeft();
}

QPoint AbovePrizeBar(const MainForm& form, QSize window) {
    const QPoint strip = form.Pic1.mapToGlobal(
        QPoint(RoundToPixel(form.imgLocation.Left()), RoundToPixel(form.imgLocation.Top())));
    const QPoint designed(strip.x() - window.width(), strip.y() - window.height());
    if (PrizeBarOnTable(form))
        return designed;
    const int tableRight = OnScreen(form, form.Pic1.rect()).right();
    // x = right - width + 1 makes the window's last column the table's: right 1023 and width 300
    // give columns 724 to 1023.
    return ClearOfActionButtons(
        form, QRect(QPoint(tableRight - window.width() + 1, designed.y()), window));
}

} // namespace corvana
