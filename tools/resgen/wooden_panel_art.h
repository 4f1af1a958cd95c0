#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>

namespace corvana::resgen {

// The dark wooden panels over the table (the tournament panels, the prize ranking): a board
// shaded downwards with a gold rim, sunken fields where their lists and texts sit, and light
// headings.
inline const QColor kWoodDark(46, 28, 14);
inline const QColor kGoldRim(226, 186, 102);
inline const QColor kWellEdge(150, 116, 64);

// The board over the whole picture, on a canvas of kWoodDark.
void DrawWoodenBoard(QPainter& painter, const QSize& size);
// A sunken field.
void DrawWell(QPainter& painter, const QRectF& box);
void DrawHeading(QPainter& painter, const QRectF& box, const QString& text, qreal pixels,
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

} // namespace corvana::resgen
