#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

namespace corvana {

// A wooden panel filling the whole picture: shaded from light at the top to dark at the bottom,
// with a gold rim round its edge. The windows draw their own contents over it.
QPixmap GoldRimmedPanel(QSize size, QColor light, QColor dark);

} // namespace corvana
