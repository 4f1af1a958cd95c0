/*
 * Paints the table pictures the picture table asks for, each from a PictureSpec onto a fresh
 * Canvas: calling and bomb bubbles, a stacked card pile, the face-down fans of the other seats,
 * the table icon and the stake item. Fields of the spec choose the variant. param names a seat for
 * bubbles and a depth for stacks, label picks the bomb look and the word colour, id picks both the
 * fan's placement and its card count through SeatHandCount, and look 'h' adds a highlight. Each
 * painter returns canvas.take() once drawing is done.
 */
#include "table_art.h"

#include "art_style.h"
#include "controls/bubble_outline.h"

#include <QPainter>
#include <cmath>

namespace corvana::resgen {
namespace {

constexpr int kLeftSeat = 1;
constexpr int kTopSeat = 2;

// Calling and bomb bubbles of the picture table name their seat 1 (left), 2 (top) or 3 (right).
BubbleTail TailTowards(int seat) {
    // Every seat other than 1 and 2, including 0 or any out-of-range value, gets a right tail.
    if (seat == kLeftSeat)
        return BubbleTail::Left;
    if (seat == kTopSeat)
        return BubbleTail::Top;
    return BubbleTail::Right;
}

// Face-down fan: cards turn about a pivot; a lone card stands straight.
void DrawFan(QPainter& painter, const QPointF& pivot, qreal baseAngle, int count,
             const QSizeF& card) {
    // The spread between cards is capped at 9 degrees, and the whole fan is held to at most 110
    // degrees. With 13 cards, 110/12 ≈ 9.2 is capped to 9; with 20 cards it is 110/19 ≈ 5.8. The
    // fan is centred on baseAngle: 3 cards at -90 land at -99, -90 and -81.
    const qreal spread = count > 1 ? std::min(9.0, 110.0 / (count - 1)) : 0;
    const qreal first = baseAngle - spread * (count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(first + i * spread);
        // Each card starts 0.18 of its height beyond the pivot along the rotated axis, so the
        // cards overlap near the pivot and spread out away from it.
        DrawCardBack(painter,
                     QRectF(-card.width() / 2, card.height() * 0.18, card.width(), card.height()));
        painter.restore();
    }
}

} // namespace

QImage PaintBubble(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF area = Bounds(desc.size);
    // Any label containing 炸 anywhere takes the burst outline and the yellow and red colours.
    const bool bomb = desc.label.contains(QStringLiteral("炸"));
    const QPainterPath outline =
        BubbleOutline(area, TailTowards(desc.param), bomb ? BubbleBody::Burst : BubbleBody::Oval);
    painter.setPen(QPen(bomb ? QColor(150, 20, 10) : QColor(90, 70, 40), 2));
    painter.setBrush(bomb ? QColor(255, 216, 70) : QColor(255, 250, 226));
    painter.drawPath(outline);

    QColor word(40, 80, 160);
    if (bomb)
        word = QColor(200, 20, 16);
    else if (desc.label == QStringLiteral("吼"))
        word = QColor(222, 80, 20);
    const QRectF body = outline.boundingRect();
    // The text box is inset 22% and 20% of the bubble's bounds, then moved 6% away from the tail's
    // side so the word sits in the body of the bubble, not over the tail.
    QRectF textBox = body.adjusted(body.width() * 0.22, body.height() * 0.2, -body.width() * 0.22,
                                   -body.height() * 0.2);
    if (desc.param == kLeftSeat)
        textBox.translate(body.width() * 0.06, -body.height() * 0.03);
    else if (desc.param == kTopSeat)
        textBox.translate(0, body.height() * 0.06);
    else
        textBox.translate(-body.width() * 0.06, -body.height() * 0.03);
    DrawOutlinedText(painter, textBox, desc.label, FittedFont(desc.label, textBox, 60), word,
                     kSolidWhite, 2);
    return canvas.take();
}

QImage PaintCardStack(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const int depth = desc.param;
    const QSizeF card(desc.size.width() - depth, desc.size.height() - depth);
    // Cards are drawn from the deepest offset forward, so the card nearest the corner ends up on
    // top. A depth of 6 draws at 6, 4, 2 and 0; an odd depth of 5 draws at 5, 3 and 1.
    for (int offset = depth; offset >= 0; offset -= 2)
        DrawCardBack(painter, QRectF(QPointF(offset, offset), card));
    return canvas.take();
}

int SeatHandCount(int id) {
    // Ids below 410 fall in the 400 group, ids 410..419 in the 410 group, and the rest in the 420
    // group; the last id is 409, 419 or 428. For example, 405 has step 5 and gives 6 cards, 408
    // gives 12, 409 gives 20, 427 gives 12 and 426 gives 7.
    const int first = id < 410 ? 400 : id < 420 ? 410 : 420;
    const int step = id - first;
    const int last = first + 9 - (first == 420 ? 1 : 0); // 409, 419, 428
    if (id == last)
        return 20;
    if (id == last - 1)
        return 12;
    return step + 1;
}

QImage PaintSeatHand(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QSizeF card(54, 74);
    const qreal w = desc.size.width();
    const qreal h = desc.size.height();
    const int count = SeatHandCount(desc.id);
    // rotate(-90) turns each card's downward axis to point right, so the 400 group fans in from
    // the left edge. The 410 group, at 90, fans in from the right edge, and the 420 group, at 0,
    // hangs down from the top.
    if (desc.id < 410)
        DrawFan(painter, QPointF(14, h / 2), -90, count, card);
    else if (desc.id < 420)
        DrawFan(painter, QPointF(w - 14, h / 2), 90, count, card);
    else
        DrawFan(painter, QPointF(w / 2, 12), 0, count, card);
    return canvas.take();
}

QImage PaintTableIcon(const PictureSpec& desc) {
    Canvas canvas(desc.size, QColor(238, 230, 210));
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size);
    const QPointF c = box.center();
    painter.setPen(QPen(QColor(80, 50, 30), 1));
    painter.setBrush(QColor(150, 100, 60));
    // There are four seat dots, each 5 pixels in from the middle of one edge, around a green table
    // oval.
    for (const QPointF& seat : {QPointF(c.x(), 5), QPointF(c.x(), box.height() - 5),
                                QPointF(5, c.y()), QPointF(box.width() - 5, c.y())})
        painter.drawEllipse(seat, 4.5, 4.5);
    painter.setPen(QPen(QColor(100, 60, 20), 2));
    painter.setBrush(QColor(30, 120, 60));
    painter.drawEllipse(c, box.width() * 0.34, box.height() * 0.32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSolidWhite);
    // Two small overlapping cards are drawn in the middle of the table, with the second one drawn
    // on top.
    painter.drawRect(QRectF(c.x() - 6, c.y() - 4, 7, 9));
    painter.setBrush(QColor(230, 230, 240));
    painter.drawRect(QRectF(c.x() + 1, c.y() - 5, 7, 9));
    return canvas.take();
}

QImage PaintStakeItem(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size);
    // Look 'h' puts a translucent gold rounded rectangle behind the pack, inset by half a pixel.
    if (desc.look == 'h') {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 230, 120, 200));
        painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
    // A cigarette pack with three tips showing.
    const QRectF pack(box.width() * 0.2, box.height() * 0.3, box.width() * 0.6,
                      box.height() * 0.62);
    painter.setPen(QPen(QColor(90, 10, 10), 1));
    painter.setBrush(QColor(200, 30, 40));
    painter.drawRect(pack);
    painter.setBrush(kSolidWhite);
    painter.drawRect(QRectF(pack.left(), pack.top(), pack.width(), pack.height() * 0.3));
    painter.setBrush(QColor(230, 160, 60));
    for (int i = 0; i < 3; ++i)
        painter.drawRect(QRectF(pack.left() + 2 + i * pack.width() * 0.3, box.height() * 0.12,
                                pack.width() * 0.22, box.height() * 0.18));
    painter.setBrush(QColor(240, 200, 60));
    painter.drawEllipse(QPointF(pack.center().x(), pack.top() + pack.height() * 0.65), 3, 3);
    return canvas.take();
}

} // namespace corvana::resgen
