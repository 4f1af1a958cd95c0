/*
 * Paints the button-style pictures from a PictureSpec: gradient bodies with a gloss and a fitted
 * label, cut-out buttons on white, small glyph buttons, a two-ended pager, match-list rows and
 * numbered placeholders. Each Paint function makes a Canvas, draws on its painter and returns
 * canvas.take(). Body colours come from SchemePalette for the scheme and are then adjusted by
 * ForLook for the look character, 'h' for hover and 'd' for disabled, any other leaving them as
 * they are. DrawBody and DrawLabel are shared by the buttons, the glyphs and the pager.
 */
#include "button_art.h"

#include "art_style.h"

#include <QPainter>

namespace corvana::resgen {
namespace {

// Gradient colours for the body's top and bottom and the colour of its border pen.
struct Palette {
    QColor top;
    QColor bottom;
    QColor border;
};

// Wood, None and any value not listed leave the switch and get the wood colours below it.
Palette SchemePalette(Scheme scheme) {
    switch (scheme) {
    case Scheme::Green:
        return {QColor(88, 182, 72), QColor(32, 112, 36), QColor(18, 70, 20)};
    case Scheme::Blue:
        return {QColor(84, 150, 226), QColor(30, 82, 168), QColor(16, 46, 104)};
    case Scheme::Orange:
        return {QColor(252, 168, 60), QColor(214, 92, 18), QColor(130, 50, 8)};
    case Scheme::Gold:
        return {QColor(250, 214, 96), QColor(198, 138, 24), QColor(120, 78, 8)};
    case Scheme::Jade:
        return {QColor(96, 204, 160), QColor(22, 128, 96), QColor(10, 76, 56)};
    case Scheme::Tab:
        return {QColor(236, 226, 200), QColor(196, 180, 146), QColor(120, 100, 70)};
    case Scheme::Wood:
    case Scheme::None:
        break;
    }
    return {QColor(176, 116, 62), QColor(112, 64, 28), QColor(62, 34, 12)};
}

// Hover brightens, disabled greys out.
Palette ForLook(Palette palette, char look) {
    // Hover lightens the bottom more than the top, flattening the gradient, and gives a gold
    // border.
    if (look == 'h') {
        palette.top = palette.top.lighter(125);
        palette.bottom = palette.bottom.lighter(135);
        palette.border = QColor(255, 226, 120);
    } else if (look == 'd') {
        // Disabled turns each end into its own grey level, lightens it, and uses a mid-grey
        // border, so every scheme greys out alike.
        const int top = qGray(palette.top.rgb());
        const int bottom = qGray(palette.bottom.rgb());
        palette.top = QColor(top, top, top).lighter(110);
        palette.bottom = QColor(bottom, bottom, bottom).lighter(130);
        palette.border = QColor(110, 110, 110);
    }
    return palette;
}

void DrawBody(QPainter& painter, const QRectF& box, const Palette& palette, qreal radius) {
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, palette.top);
    fill.setColorAt(1, palette.bottom);
    // Bodies taller than 20 pixels get a 1.5-pixel border, smaller ones 1 pixel.
    painter.setPen(QPen(palette.border, box.height() > 20 ? 1.5 : 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, radius, radius);
    // A soft gloss on the upper half.
    QRectF gloss = box.adjusted(2, 1.5, -2, -box.height() / 2);
    QLinearGradient shine(gloss.topLeft(), gloss.bottomLeft());
    shine.setColorAt(0, QColor(255, 255, 255, 90));
    shine.setColorAt(1, QColor(255, 255, 255, 10));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawRoundedRect(gloss, radius * 0.7, radius * 0.7);
}

void DrawLabel(QPainter& painter, const QRectF& box, const QString& label, char look,
               Scheme scheme) {
    if (label.isEmpty())
        return;
    // The text box is 8% in from each side and 16% from top and bottom; the font starts at 62% of
    // the height, so a 30-pixel button tries 18.6 pixels in a box 20.4 tall.
    const QRectF textBox = box.adjusted(box.width() * 0.08, box.height() * 0.16,
                                        -box.width() * 0.08, -box.height() * 0.16);
    const QFont font = FittedFont(label, textBox, box.height() * 0.62);
    // Disabled labels are light grey with a grey outline, tab labels dark brown with no outline
    // (width 0 skips the stroke), the rest near-white with a translucent dark outline at least 0.8
    // wide, one 28th of the height.
    if (look == 'd') {
        DrawOutlinedText(painter, textBox, label, font, QColor(236, 236, 236), QColor(90, 90, 90),
                         0.8);
    } else if (scheme == Scheme::Tab) {
        DrawOutlinedText(painter, textBox, label, font, QColor(70, 44, 16), QColor(), 0);
    } else {
        DrawOutlinedText(painter, textBox, label, font, kSolidWhite, QColor(30, 20, 10, 200),
                         std::max(0.8, box.height() / 28));
    }
}

void DrawPodium(QPainter& painter, const QRectF& box) {
    painter.setPen(QPen(QColor(40, 40, 60), 1));
    const qreal w = box.width() / 3;
    // Three blocks, each a third of the width: silver at 60% height on the left, gold at full
    // height in the middle, bronze at 42% on the right.
    const qreal heights[] = {0.6, 1.0, 0.42};
    const QColor colours[] = {QColor(200, 200, 210), QColor(255, 212, 70), QColor(214, 140, 80)};
    for (int i = 0; i < 3; ++i) {
        const qreal h = box.height() * heights[i];
        painter.setBrush(colours[i]);
        painter.drawRect(QRectF(box.left() + i * w, box.bottom() - h, w, h));
    }
}

} // namespace

QImage PaintButton(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 0.5);
    // Corners are 30% of the height round, at most 8 pixels.
    const qreal radius = std::min(box.height() * 0.3, 8.0);
    DrawBody(painter, box, ForLook(SchemePalette(desc.scheme), desc.look), radius);
    DrawLabel(painter, box, desc.label, desc.look, desc.scheme);
    return canvas.take();
}

QImage PaintCutoutButton(const PictureSpec& desc) {
    // The white around the rounded body is the part that gets cut out, which is why the label
    // colours elsewhere use kSolidWhite instead.
    Canvas canvas(desc.size, Qt::white);
    QPainter& painter = canvas.painter;
    // No antialiasing on the outline: a blended edge would neither be cut out nor look solid.
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QRectF box = Bounds(desc.size, 1);
    // A radius of half the height makes both ends fully round.
    DrawBody(painter, box, ForLook(SchemePalette(desc.scheme), desc.look), box.height() / 2);
    // The tournament button carries a caption over its middle, so only the uncaptioned ranking
    // button gets an icon, centred.
    if (desc.label == QLatin1String("podium")) {
        // Antialiasing comes back for the podium, whose edges lie inside the body, not on the
        // cut-out edge.
        painter.setRenderHint(QPainter::Antialiasing);
        // The podium is a square 60% of the body's height, its top at 20% of it.
        const qreal side = box.height() * 0.6;
        DrawPodium(painter,
                   QRectF(box.center().x() - side / 2, box.top() + box.height() * 0.2, side, side));
    }
    return canvas.take();
}

QImage PaintGlyph(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 0.5);
    const bool hover = desc.look == 'h';
    const QString& glyph = desc.label;
    // Red for x, orange for smile and speech, blue for every other glyph; hover lightens it to
    // 130%.
    QColor base = glyph == QLatin1String("x") ? QColor(196, 40, 36) : QColor(52, 110, 190);
    if (glyph == QLatin1String("smile") || glyph == QLatin1String("speech"))
        base = QColor(232, 160, 40);
    if (hover)
        base = base.lighter(130);
    const qreal radius = std::min(box.width(), box.height()) * 0.3;
    // All three palette colours are shades of the one base colour.
    DrawBody(painter, box, {base.lighter(120), base.darker(115), base.darker(180)}, radius);

    const qreal s = std::min(box.width(), box.height());
    const QPointF c = box.center();
    painter.setPen(
        QPen(kSolidWhite, std::max(1.5, s / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    // Half the length of the strokes of x, + and -, 24% of the smaller side; the pen is one
    // seventh of that side, at least 1.5.
    const qreal a = s * 0.24;
    if (glyph == QLatin1String("x")) {
        painter.drawLine(QPointF(c.x() - a, c.y() - a), QPointF(c.x() + a, c.y() + a));
        painter.drawLine(QPointF(c.x() - a, c.y() + a), QPointF(c.x() + a, c.y() - a));
    } else if (glyph == QLatin1String("+") || glyph == QLatin1String("-")) {
        painter.drawLine(QPointF(c.x() - a, c.y()), QPointF(c.x() + a, c.y()));
        if (glyph == QLatin1String("+"))
            painter.drawLine(QPointF(c.x(), c.y() - a), QPointF(c.x(), c.y() + a));
    } else if (glyph == QLatin1String("smile")) {
        painter.setPen(QPen(QColor(90, 50, 0), std::max(1.0, s / 14)));
        painter.setBrush(QColor(255, 226, 80));
        painter.drawEllipse(c, s * 0.34, s * 0.34);
        // Qt angles are in sixteenths of a degree, counter-clockwise from three o'clock; 200 to
        // 340 degrees is the lower part of the ellipse, the smile.
        painter.drawArc(QRectF(c.x() - s * 0.18, c.y() - s * 0.12, s * 0.36, s * 0.3), 200 * 16,
                        140 * 16);
        painter.setBrush(QColor(90, 50, 0));
        painter.drawEllipse(QPointF(c.x() - s * 0.12, c.y() - s * 0.08), s * 0.03, s * 0.05);
        painter.drawEllipse(QPointF(c.x() + s * 0.12, c.y() - s * 0.08), s * 0.03, s * 0.05);
    } else if (glyph == QLatin1String("speech")) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSolidWhite);
        // The bubble fills the upper part, the tail points down to the left and three dots in a
        // darker base colour sit 16% of the width apart.
        painter.drawEllipse(QRectF(box.width() * 0.16, box.height() * 0.16, box.width() * 0.68,
                                   box.height() * 0.52));
        QPainterPath tail;
        tail.moveTo(box.width() * 0.3, box.height() * 0.6);
        tail.lineTo(box.width() * 0.24, box.height() * 0.86);
        tail.lineTo(box.width() * 0.46, box.height() * 0.64);
        painter.drawPath(tail);
        painter.setBrush(base.darker(130));
        for (int i = -1; i <= 1; ++i)
            painter.drawEllipse(
                QPointF(box.center().x() + i * box.width() * 0.16, box.height() * 0.42), s * 0.05,
                s * 0.05);
    } else {
        // Arrows: ^ v < >
        QPolygonF arrow;
        // Any glyph not matched above, and not ^, v or <, falls to the last branch and draws a
        // right-pointing arrow.
        const qreal b = s * 0.26;
        if (glyph == QLatin1String("^"))
            arrow << QPointF(c.x() - b, c.y() + b * 0.5) << QPointF(c.x(), c.y() - b * 0.6)
                  << QPointF(c.x() + b, c.y() + b * 0.5);
        else if (glyph == QLatin1String("v"))
            arrow << QPointF(c.x() - b, c.y() - b * 0.5) << QPointF(c.x(), c.y() + b * 0.6)
                  << QPointF(c.x() + b, c.y() - b * 0.5);
        else if (glyph == QLatin1String("<"))
            arrow << QPointF(c.x() + b * 0.5, c.y() - b) << QPointF(c.x() - b * 0.6, c.y())
                  << QPointF(c.x() + b * 0.5, c.y() + b);
        else
            arrow << QPointF(c.x() - b * 0.5, c.y() - b) << QPointF(c.x() + b * 0.6, c.y())
                  << QPointF(c.x() - b * 0.5, c.y() + b);
        // An open chevron: drawPolyline strokes the three points without closing or filling.
        painter.drawPolyline(arrow);
    }
    return canvas.take();
}

// A round button at each end with its arrow, and between them a dark plate that the window
// writes its page text on; the look '<' or '>' lights that end.
QImage PaintPager(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 0.5);
    // Each end button is a square as wide as the box is tall.
    const qreal end = box.height();
    painter.setPen(QPen(QColor(150, 190, 240), 1));
    painter.setBrush(QColor(16, 36, 76, 220));
    // The plate runs between the centres of the two end buttons and is 5 pixels in from the top
    // and bottom.
    painter.drawRoundedRect(box.adjusted(end / 2, 5, -end / 2, -5), 6, 6);
    const char zones[] = {'<', '>'};
    for (int i = 0; i < 2; ++i) {
        const QRectF button(i == 0 ? box.left() : box.right() - end, box.top(), end, end);
        // Only the end named by the look is painted as hovered; the other end stays normal.
        const char look = desc.look == zones[i] ? 'h' : 'n';
        DrawBody(painter, button.adjusted(2, 2, -2, -2), ForLook(SchemePalette(Scheme::Blue), look),
                 end / 2 - 2);
        const QPointF c = button.center();
        const qreal b = end * 0.2;
        // The sign of tip makes the left button's arrow point left and the right one's point
        // right.
        const qreal tip = i == 0 ? -b : b;
        QPolygonF arrow;
        arrow << QPointF(c.x() + tip, c.y()) << QPointF(c.x() - tip * 0.7, c.y() - b)
              << QPointF(c.x() - tip * 0.7, c.y() + b);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSolidWhite);
        painter.drawPolygon(arrow);
    }
    return canvas.take();
}

QImage PaintMatchRow(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 0.5);
    const bool hover = desc.look == 'h';
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    // Dark, so that the row's yellow name and white times read on it.
    fill.setColorAt(0, hover ? QColor(132, 88, 44) : QColor(96, 64, 36));
    fill.setColorAt(1, hover ? QColor(96, 60, 26) : QColor(62, 40, 20));
    painter.setPen(QPen(hover ? QColor(250, 200, 90) : QColor(190, 150, 86), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 5, 5);
    painter.setPen(QPen(QColor(150, 116, 64), 1, Qt::DotLine));
    // A dotted line along the middle, 8 pixels in from each end.
    painter.drawLine(QPointF(box.left() + 8, box.center().y()),
                     QPointF(box.right() - 8, box.center().y()));
    return canvas.take();
}

QImage PaintPlaceholder(const PictureSpec& desc) {
    // A grey picture with a dashed border on pixel centres and the picture's id in dark grey, at
    // most half the height or 28 pixels tall.
    Canvas canvas(desc.size, QColor(168, 172, 180));
    QPainter& painter = canvas.painter;
    painter.setPen(QPen(QColor(110, 114, 124), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(QPointF(0.5, 0.5), QSizeF(desc.size) - QSizeF(1, 1)));
    const QRectF box = Bounds(desc.size, 1);
    const QString text = QString::number(desc.id);
    DrawOutlinedText(painter, box, text, FittedFont(text, box, std::min(box.height() * 0.5, 28.0)),
                     QColor(60, 62, 70), QColor(), 0);
    return canvas.take();
}

} // namespace corvana::resgen
