/*
 * Paints a panel shaded from light at the top to dark at the bottom, framed by a three-pixel gold
 * rim.
 */
#include "table/panel_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvana {

QPixmap GoldRimmedPanel(QSize size, QColor light, QColor dark) {
    QPixmap art(size);
    QPainter painter(&art);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    painter.fillRect(art.rect(), shade);
    painter.setPen(QPen(QColor(226, 186, 102), 3));
    // Inset by half the 3-pixel pen, so the whole stroke stays inside the picture.
    painter.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    return art;
}

} // namespace corvana
