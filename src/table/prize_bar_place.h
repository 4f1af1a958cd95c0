#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace corvana {

class MainForm;

// Where a window of this size opened from the bottom strip stands, in screen pixels. On the full
// table: its bottom edge on the prize bar's top and its right edge on the room strip's left, as
// designed. On the small table the bar keeps its pixel place below the table's edge, where such
// a window would hang off the screen: there it stands with its bottom edge on the room strip's
// top and its right edge on the table window's right edge, clear of the action buttons.
QPoint AbovePrizeBar(const MainForm& form, QSize window);

// The window's place, raised where needed so that it leaves the action buttons in sight: the
// play, hint and pass buttons over the hand and the three beside it (its bottom edge then on
// the top edge of the one it would cover); screen pixels.
QPoint ClearOfActionButtons(const MainForm& form, QRect window);

} // namespace corvana
