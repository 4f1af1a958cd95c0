#pragma once

#include <QPainterPath>
#include <QRectF>

namespace corvana {

// The side of the picture a bubble's tail points out of, towards the seat that speaks.
enum class BubbleTail { Left, Top, Right, Bottom };
// An oval for calls, a jagged burst for bombs, a rounded box for lines of text.
enum class BubbleBody { Oval, Burst, Rounded };

// The outline of a speech bubble filling area: the body leaves room on the tail's side for the
// tail, whose tip touches that edge.
QPainterPath BubbleOutline(const QRectF& area, BubbleTail tail, BubbleBody body);

} // namespace corvana
