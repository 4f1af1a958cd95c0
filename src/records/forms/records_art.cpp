/*
 * Paints the records windows' framed background panel and their close picture onto new pixmaps.
 */
#include "records/forms/records_art.h"

#include "table/design_font.h"

#include <QPainter>

namespace corvana {

QPixmap RecordsBackground(int width, int height, const QString& title,
                          const std::vector<RecordsColumn>& columns, int bodyTop, int bodyBottom) {
    QPixmap picture(width, height);
    picture.fill(QColor(92, 58, 30));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 190, 110), 3));
    // The 3-pixel antialiased frame is inset by 2 so it stays inside the pixmap.
    painter.drawRoundedRect(QRectF(2, 2, width - 4, height - 4), 10, 10);
    painter.setFont(DesignFont(14, true));
    painter.setPen(QColor(250, 220, 150));
    painter.drawText(QRect(0, 4, width, 26), Qt::AlignCenter, title);
    // Crisp one-pixel lines: a blended line would reach into the pixel row or column beside it,
    // where the controls inside a column begin.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(230, 190, 110), 1));
    for (const RecordsColumn& column : columns) {
        // The cell reaches 2 pixels left and 1 pixel right of the column, so its outline falls
        // outside the controls placed in it. It runs from below the title to 8 pixels above the
        // bottom.
        const QRect cell(column.left - 2, 32, column.width + 3, height - 40);
        painter.fillRect(cell, QColor(kRecordsPaper));
        painter.drawRect(cell);
        // These rules sit just above the first body row and at bodyBottom, framing the list area
        // between them.
        painter.drawLine(cell.left(), bodyTop - 1, cell.right(), bodyTop - 1);
        painter.drawLine(cell.left(), bodyBottom, cell.right(), bodyBottom);
    }
    return picture;
}

// An 18-pixel red disc with a white cross, on a transparent pixmap so the panel shows at its
// corners.
QPixmap RecordsClosePicture() {
    QPixmap picture(18, 18);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(175, 12, 24));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(0, 0, 18, 18));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(5, 5), QPointF(13, 13));
    painter.drawLine(QPointF(13, 5), QPointF(5, 13));
    return picture;
}

} // namespace corvana
