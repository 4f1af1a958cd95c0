#pragma once

#include <QPixmap>
#include <QWidget>

namespace corvana {

// The pointer shapes a control's MousePointer takes: 0 the container's pointer, 1..15 the
// platform's stock shapes, 99 the control's own MouseIcon.
inline constexpr int kCustomMousePointer = 99;

// False for a value that names no pointer shape; such values are not taken.
bool IsMousePointer(int pointer);

// Shows `pointer` over `widget`: a stock shape, the icon for 99 (the container's pointer while
// there is no icon), the container's pointer for 0.
void ApplyMousePointer(QWidget& widget, int pointer, const QPixmap& icon);

} // namespace corvana
