/*
 * Shared steps for the dark wooden panels: a board over the whole picture, sunken fields and light
 * headings. DrawWell and DrawHeading set their own pen, brush or font before drawing, so they can
 * be called in any order over the board.
 */
#include "wooden_panel_art.h"

#include "art_style.h"

namespace corvana::resgen {
namespace {

const QColor kWoodLight(92, 60, 34);
const QColor kWell(30, 18, 8);
const QColor kHeading(250, 220, 150);

} // namespace

void DrawWoodenBoard(QPainter& painter, const QSize& size) {
    DrawBoard(painter, size, kWoodLight, kWoodDark, kGoldRim, 6);
}

void DrawWell(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(kWellEdge, 1));
    painter.setBrush(kWell);
    painter.drawRoundedRect(box, 5, 5);
}

void DrawHeading(QPainter& painter, const QRectF& box, const QString& text, qreal pixels,
                 Qt::Alignment alignment) {
    painter.setPen(kHeading);
    painter.setFont(CjkFont(pixels));
    painter.drawText(box, alignment, text);
}

} // namespace corvana::resgen
