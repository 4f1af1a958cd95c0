#pragma once

#include <QPoint>
#include <QSize>

namespace corvana {

class MainForm;

// Where a window of this size opened from the bottom strip stands, in screen pixels: its bottom
// edge on the prize bar's top and its right edge on the room strip's left. The room strip's top
// is the prize bar's top on the full table; the bar keeps its pixel place on the small table,
// below the table's bottom edge, where such a window would hang off the screen, while the strip
// moves with the scale and keeps it on the table.
QPoint AbovePrizeBar(const MainForm& form, QSize window);

} // namespace corvana
