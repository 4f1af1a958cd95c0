/*
 * Builds a speech-bubble outline as the union of a body and a triangular tail. BubbleOutline
 * shrinks the body box on the tail's side and puts the tail's tip 2 pixels from that edge of the
 * area. The two base points of the tail lie inside the body box. BodyPath draws the chosen body
 * shape in that box, and the triangle is merged with it.
 */
#include "controls/bubble_outline.h"

#include <algorithm>
#include <cmath>

namespace corvana {
namespace {

// The share of the picture the tail takes on its side.
constexpr qreal kTailShare = 0.16;

QPainterPath BodyPath(const QRectF& body, BubbleBody kind) {
    QPainterPath shape;
    switch (kind) {
    case BubbleBody::Burst: {
        // The 16 vertices alternate between full and 0.8 of the half-sizes, making 8 spikes. For a
        // 100 by 60 body, the spikes reach 50 and 30 from the centre and the notches 40 and 24.
        const int points = 16;
        for (int i = 0; i < points; ++i) {
            const qreal angle = i * 2 * M_PI / points;
            const qreal r = i % 2 == 0 ? 1.0 : 0.8;
            const QPointF p(body.center().x() + r * body.width() / 2 * std::cos(angle),
                            body.center().y() + r * body.height() / 2 * std::sin(angle));
            i == 0 ? shape.moveTo(p) : shape.lineTo(p);
        }
        shape.closeSubpath();
        break;
    }
    case BubbleBody::Rounded: {
        // The radius is 30% of the shorter side, so a 100 by 60 box gets 18.
        const qreal radius = std::min(body.width(), body.height()) * 0.3;
        shape.addRoundedRect(body, radius, radius);
        break;
    }
    case BubbleBody::Oval:
        shape.addEllipse(body);
        break;
    }
    return shape;
}

} // namespace

QPainterPath BubbleOutline(const QRectF& area, BubbleTail tail, BubbleBody body) {
    // A 2-pixel margin on every side, matching the tip's 2-pixel distance from the edge.
    QRectF box = area.adjusted(2, 2, -2, -2);
    QPointF tip;
    QPointF baseA;
    QPointF baseB;
    switch (tail) {
    case BubbleTail::Left:
        // For a 200-wide area, the body starts at x = 32 while the tip sits at x = 2.
        box.setLeft(area.width() * kTailShare);
        tip = QPointF(2, area.height() * 0.72);
        baseA = QPointF(box.left() + box.width() * 0.12, box.center().y());
        baseB = QPointF(box.left() + box.width() * 0.2, box.bottom() - box.height() * 0.12);
        break;
    case BubbleTail::Top:
        box.setTop(area.height() * kTailShare);
        tip = QPointF(area.width() * 0.3, 2);
        baseA = QPointF(box.left() + box.width() * 0.24, box.top() + box.height() * 0.2);
        baseB = QPointF(box.left() + box.width() * 0.44, box.top() + box.height() * 0.08);
        break;
    case BubbleTail::Right:
        // For a 200-wide area, the body ends at x = 168.
        box.setRight(area.width() * (1 - kTailShare));
        tip = QPointF(area.width() - 2, area.height() * 0.72);
        baseA = QPointF(box.right() - box.width() * 0.12, box.center().y());
        baseB = QPointF(box.right() - box.width() * 0.2, box.bottom() - box.height() * 0.12);
        break;
    case BubbleTail::Bottom:
        box.setBottom(area.height() * (1 - kTailShare));
        tip = QPointF(area.width() * 0.3, area.height() - 2);
        baseA = QPointF(box.left() + box.width() * 0.24, box.bottom() - box.height() * 0.2);
        baseB = QPointF(box.left() + box.width() * 0.44, box.bottom() - box.height() * 0.08);
        break;
    }
    QPainterPath pointer;
    // Both base points are proportions of the already shrunk box, so the triangle starts inside
    // the body box.
    pointer.moveTo(baseA);
    pointer.lineTo(tip);
    pointer.lineTo(baseB);
    pointer.closeSubpath();
    // The union merges body and tail into one outline without the edge between them.
    return BodyPath(box, body).united(pointer);
}

} // namespace corvana
