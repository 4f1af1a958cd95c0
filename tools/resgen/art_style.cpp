/*
 * Shared drawing helpers for the generated pictures: transparent canvases with an antialiasing
 * painter, fonts shrunk until text fits a box, centred outlined text, suit shapes, a shaded board,
 * a face-down card and a scaler that centres a drawing on a canvas. Canvas owns both the image and
 * the painter on it, so painting begins in its constructor and take() has to be called once to end
 * it and move the image out. Suits are built by uniting QPainterPath pieces, so overlapping parts
 * fill as one shape.
 */
#include "art_style.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <cmath>

namespace corvana::resgen {

// A new QImage's pixels are uninitialised, so the transparent fill is what makes the canvas start
// empty; premultiplied ARGB is the format QPainter blends onto fastest.
QImage NewCanvas(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The background fill replaces the transparent one from NewCanvas and must come before begin(),
// while the image is not yet the painter's device.
Canvas::Canvas(const QSize& size, const QColor& background) : image_(NewCanvas(size)) {
    image_.fill(background);
    painter.begin(&image_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

// The painter is ended first so it lets go of image_; after the move image_ is empty and the
// Canvas must not be painted on again.
QImage Canvas::take() {
    painter.end();
    return std::move(image_);
}

// For example size 100x40 with inset 0.5 gives (0.5, 0.5) to (99.5, 39.5), which puts 1-pixel
// strokes on pixel centres.
QRectF Bounds(const QSize& size, qreal inset) {
    return QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset);
}

QFont CjkFont(qreal pixelSize, bool bold) {
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    // The size is rounded to whole pixels and kept at least 1: 12.3 becomes 12, 0.2 becomes 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont FittedFont(const QString& text, const QRectF& box, qreal maxPixelSize, bool bold) {
    // Tries sizes downward in half-pixel steps; since CjkFont rounds, neighbouring steps can give
    // the same font. If nothing above 6 fits, or maxPixelSize is 6 or less, a 6-pixel font is
    // returned even if the text overflows.
    for (qreal size = maxPixelSize; size > 6; size -= 0.5) {
        const QFont font = CjkFont(size, bold);
        // The tight rectangle measures the ink of the text, not the line height, so short text
        // without descenders can be larger.
        const QRectF used = QFontMetricsF(font).tightBoundingRect(text);
        if (used.width() <= box.width() && used.height() <= box.height())
            return font;
    }
    return CjkFont(6, bold);
}

void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, qreal outlineWidth) {
    const QFontMetricsF metrics(font);
    const QRectF tight = metrics.tightBoundingRect(text);
    // tightBoundingRect is relative to the baseline origin, so shifting by its centre centres the
    // ink: box centre (50, 20) and ink centre (30, -6) give the origin (20, 26).
    const QPointF origin(box.center().x() - tight.center().x(),
                         box.center().y() - tight.center().y());
    QPainterPath path;
    path.addText(origin, font, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0) {
        // The stroke is centred on the outline and its inner half is painted over by the fill that
        // follows, so twice the width leaves outlineWidth visible; round joins keep sharp corners
        // from spiking.
        painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

namespace {

// A heart in the box; upside down it is the body of a spade.
QPainterPath HeartPath(const QRectF& box, bool upsideDown) {
    // Maps unit coordinates in the box to points; upside down, v is mirrored. Control points with
    // v of -0.05 lie just outside the box to round the lobes.
    auto at = [&](qreal u, qreal v) {
        return QPointF(box.x() + u * box.width(),
                       box.y() + (upsideDown ? 1 - v : v) * box.height());
    };
    QPainterPath path;
    // Starts at the tip, and two curves on each side meet at the notch at 22% of the height.
    path.moveTo(at(0.5, 1.0));
    path.cubicTo(at(0.35, 0.8), at(0.0, 0.6), at(0.0, 0.3));
    path.cubicTo(at(0.0, 0.05), at(0.35, -0.05), at(0.5, 0.22));
    path.cubicTo(at(0.65, -0.05), at(1.0, 0.05), at(1.0, 0.3));
    path.cubicTo(at(1.0, 0.6), at(0.65, 0.8), at(0.5, 1.0));
    path.closeSubpath();
    return path;
}

QPainterPath StemPath(const QRectF& box, qreal from) {
    QPainterPath stem;
    // A triangle from the centre at the height fraction from down to a base on the box bottom
    // spanning 32% to 68% of the width.
    stem.moveTo(box.x() + box.width() / 2, box.y() + box.height() * from);
    stem.lineTo(box.x() + box.width() * 0.68, box.bottom());
    stem.lineTo(box.x() + box.width() * 0.32, box.bottom());
    stem.closeSubpath();
    return stem;
}

} // namespace

// Any suit number other than 0, 1 or 2 reaches the default and draws a spade.
QPainterPath SuitPath(int suit, const QRectF& box) {
    const qreal x = box.x();
    const qreal y = box.y();
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath path;
    switch (suit) {
    // Four quadratic curves from top to right to bottom to left point; the side points sit at 8%
    // and 92% of the width.
    case 0:
        path.moveTo(x + w / 2, y);
        path.quadTo(x + w * 0.72, y + h * 0.28, x + w * 0.92, y + h / 2);
        path.quadTo(x + w * 0.72, y + h * 0.72, x + w / 2, y + h);
        path.quadTo(x + w * 0.28, y + h * 0.72, x + w * 0.08, y + h / 2);
        path.quadTo(x + w * 0.28, y + h * 0.28, x + w / 2, y);
        path.closeSubpath();
        return path;
    case 1: {
        // Overlapping lobes are united one by one, so no overlap is left as a hole.
        const qreal r = w * 0.24;
        path.setFillRule(Qt::WindingFill);
        for (const QPointF& lobe :
             {QPointF(x + w / 2, y + r), QPointF(x + w / 2 - r * 1.1, y + h * 0.55),
              QPointF(x + w / 2 + r * 1.1, y + h * 0.55)}) {
            QPainterPath circle;
            circle.addEllipse(lobe, r, r);
            path = path.united(circle);
        }
        QPainterPath middle;
        // A bar down the middle joins the lobes to the stem, so the club is one piece.
        middle.addRect(QRectF(x + w / 2 - r * 0.5, y + r, r, h * 0.4));
        return path.united(middle).united(StemPath(box, 0.5));
    }
    case 2:
        return HeartPath(box, false);
    default:
        // The upside-down heart takes the top 80% of the box, and the stem runs from 55% of the
        // height to the bottom.
        return HeartPath(QRectF(x, y, w, h * 0.8), true).united(StemPath(box, 0.55));
    }
}

QColor SuitColour(int suit) {
    // Even suits, diamond and heart, are red; club and spade are black.
    return suit % 2 == 0 ? kCardRed : kCardBlack;
}

void DrawBoard(QPainter& painter, const QSize& size, const QColor& top, const QColor& bottom,
               const QColor& rim, qreal radius) {
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    // The rim is inset by 1.5, half its 3-pixel pen, so the whole stroke stays inside the picture.
    painter.fillRect(QRect(QPoint(0, 0), size), shade);
    painter.setPen(QPen(rim, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(Bounds(size, 1.5), radius, radius);
}

void DrawCardBack(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Corner radius 7% of the width, at least 3 pixels.
    const qreal radius = std::max(3.0, box.width() * 0.07);
    painter.setPen(QPen(QColor(40, 40, 60), 1));
    painter.setBrush(kSolidWhite);
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // The inner panel is inset by 8% of the width on all four sides, so the white margin is even
    // top and sides.
    const QRectF inner = box.adjusted(box.width() * 0.08, box.width() * 0.08, -box.width() * 0.08,
                                      -box.width() * 0.08);
    QLinearGradient fill(inner.topLeft(), inner.bottomRight());
    fill.setColorAt(0, QColor(36, 70, 150));
    fill.setColorAt(1, QColor(18, 40, 100));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(inner, radius * 0.6, radius * 0.6);
    // A diagonal lattice, clipped to the inner panel.
    painter.setClipRect(inner);
    painter.setPen(QPen(QColor(120, 160, 230), std::max(1.0, box.width() / 60)));
    const qreal step = std::max(5.0, box.width() / 9);
    // Offsets run from minus the panel height to width plus height so that lines slanting both
    // ways reach every corner; the clip cuts off what overhangs. Lines are at least 5 pixels
    // apart.
    for (qreal d = -inner.height(); d < inner.width() + inner.height(); d += step) {
        painter.drawLine(QPointF(inner.left() + d, inner.top()),
                         QPointF(inner.left() + d - inner.height(), inner.bottom()));
        painter.drawLine(QPointF(inner.left() + d, inner.top()),
                         QPointF(inner.left() + d + inner.height(), inner.bottom()));
    }
    painter.setClipping(false);
    const qreal r = inner.width() * 0.22;
    painter.setPen(QPen(QColor(230, 190, 80), std::max(1.0, box.width() / 40)));
    painter.setBrush(QColor(150, 30, 40));
    painter.drawEllipse(inner.center(), r, r);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(240, 200, 90));
    // A spade (suit 3) sized to the medallion, centred on the panel.
    painter.drawPath(SuitPath(
        3, QRectF(inner.center().x() - r * 0.55, inner.center().y() - r * 0.6, r * 1.1, r * 1.2)));
    painter.restore();
}

QImage FitInto(const QImage& drawn, const QSize& canvas) {
    // For example 200x100 fitted into 64x64 scales to 64x32 and is drawn at y 16, with transparent
    // bands above and below.
    const QImage scaled = drawn.scaled(canvas, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage out = NewCanvas(canvas);
    QPainter painter(&out);
    painter.drawImage(
        QPointF((canvas.width() - scaled.width()) / 2.0, (canvas.height() - scaled.height()) / 2.0),
        scaled);
    return out;
}

} // namespace corvana::resgen
