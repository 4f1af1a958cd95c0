/*
 * Paints the stock-phrase window's background: a brown panel with a darker tab strip, a lighter
 * bed for the lists and a rounded gold frame. It also draws a red disc with a white cross as the
 * close mark, centred in the given rectangle.
 */
#include "chat/forms/huifu_art.h"

#include <QPainter>
#include <algorithm>

namespace corvana {

QPixmap HuifuBackground(int width, int height, const QRect& closeMark) {
    QPixmap picture(width, height);
    picture.fill(QColor(92, 58, 30));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tab strip, a shade darker than the panel, and the list's bed below it.
    painter.fillRect(QRect(3, 3, width - 6, 18), QColor(70, 42, 20));
    painter.fillRect(QRect(9, 18, width - 18, height - 24), QColor(120, 86, 52));
    painter.setPen(QPen(QColor(230, 190, 110), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(1, 1, width - 2, height - 2), 6, 6);
    painter.setPen(QPen(QColor(230, 190, 110), 1));
    // The rule lies on the half pixel, so the 1-pixel antialiased line covers one row cleanly
    // instead of blurring over two.
    painter.drawLine(QPointF(4, 20.5), QPointF(width - 4, 20.5));

    // The mark is shrunk to a square that fits: the 20 by 18 close rectangle becomes 16 by 16, so
    // the disc has side 16 and the cross is inset 4.8 pixels on each end.
    const QRectF mark = QRectF(closeMark).adjusted(2, 1, -2, -1);
    const double side = std::min(mark.width(), mark.height());
    const QRectF disc(mark.center().x() - side / 2, mark.center().y() - side / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(175, 12, 24));
    painter.drawEllipse(disc);
    painter.setPen(QPen(Qt::white, 2));
    const double inset = side * 0.3;
    painter.drawLine(disc.topLeft() + QPointF(inset, inset),
                     disc.bottomRight() - QPointF(inset, inset));
    painter.drawLine(disc.topRight() + QPointF(-inset, inset),
                     disc.bottomLeft() + QPointF(inset, -inset));
    return picture;
}

} // namespace corvana
