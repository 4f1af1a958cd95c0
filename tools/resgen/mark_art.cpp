/*
 * Paints four kinds of small pictures from a PictureSpec. Marks are notched ribbons in bronze,
 * silver or gold. Stamps are tilted rings in an ink chosen by scheme. Badges are shields for six
 * levels with an optional moving shine, and heads are simple face portraits. Each painter takes
 * its variant from the spec's id, index, scheme or label, draws on a Canvas of the spec's size and
 * returns the image from take. Marks, stamps and badges letter their text with FittedFont and
 * DrawOutlinedText.
 */
#include "mark_art.h"

#include "art_style.h"

#include <QPainter>
#include <cmath>

namespace corvana::resgen {
namespace {

// Bronze, silver, gold: ready marks climb with the coins, finishing places fall.
const QColor kMetals[] = {QColor(196, 120, 60), QColor(180, 186, 200), QColor(240, 196, 40)};

// Badge colours by membership level 1..6.
const QColor kLevelColours[] = {QColor(176, 112, 60), QColor(170, 176, 190), QColor(236, 186, 40),
                                QColor(60, 170, 120), QColor(60, 120, 220),  QColor(160, 70, 200)};

// Ids from 360 up reverse the order, so index 0 gives gold there and bronze below 360.
QColor Metal(const PictureSpec& desc) {
    const bool finish = desc.id >= 360;
    return kMetals[finish ? 2 - desc.index : desc.index];
}

} // namespace

QImage PaintMark(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 1);
    const QColor metal = Metal(desc);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, metal.lighter(140));
    fill.setColorAt(0.5, metal);
    fill.setColorAt(1, metal.darker(140));
    painter.setPen(QPen(metal.darker(200), 1.5));
    painter.setBrush(fill);
    // A ribbon with notched ends.
    QPainterPath ribbon;
    // Each notch cuts in 0.35 of the height, meeting the edge at the vertical centre.
    const qreal notch = box.height() * 0.35;
    ribbon.moveTo(box.topLeft());
    ribbon.lineTo(box.topRight());
    ribbon.lineTo(box.right() - notch, box.center().y());
    ribbon.lineTo(box.bottomRight());
    ribbon.lineTo(box.bottomLeft());
    ribbon.lineTo(box.left() + notch, box.center().y());
    ribbon.closeSubpath();
    painter.drawPath(ribbon);
    // The text box excludes both notches plus 2 pixels.
    const QRectF textBox = box.adjusted(notch + 2, 3, -notch - 2, -3);
    DrawOutlinedText(painter, textBox, desc.label, FittedFont(desc.label, textBox, 20), kSolidWhite,
                     metal.darker(250), 1.2);
    return canvas.take();
}

QImage PaintStamp(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    QColor ink(150, 150, 150);
    // Any scheme other than Green or Orange keeps the grey ink.
    if (desc.scheme == Scheme::Green)
        ink = QColor(30, 150, 60);
    else if (desc.scheme == Scheme::Orange)
        ink = QColor(220, 100, 20);
    const QRectF box = Bounds(desc.size);
    // Moves the origin to the centre and turns 14 degrees anticlockwise, so the shapes after this
    // are laid out around the origin.
    painter.translate(box.center());
    painter.rotate(-14);
    const QRectF ring(-box.width() * 0.44, -box.height() * 0.42, box.width() * 0.88,
                      box.height() * 0.84);
    painter.setPen(QPen(ink, 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    painter.setPen(QPen(ink, 1.5));
    // The inner ring sits 7 pixels inside the outer one on every side.
    painter.drawEllipse(ring.adjusted(7, 7, -7, -7));
    // The band reaches 4 pixels past the ring on each side and covers the middle 0.32 of the
    // height, hiding the rings behind the label.
    const QRectF band(ring.left() - 4, -box.height() * 0.16, ring.width() + 8, box.height() * 0.32);
    painter.setPen(QPen(ink.darker(130), 1.5));
    painter.setBrush(kSolidWhite);
    painter.drawRect(band);
    DrawOutlinedText(painter, band.adjusted(6, 3, -6, -3), desc.label,
                     FittedFont(desc.label, band.adjusted(6, 3, -6, -3), 30), ink, QColor(), 0);
    return canvas.take();
}

QImage PaintBadge(const PictureSpec& desc) {
    // Ids come in groups of four per level: id 911 gives level (911 - 906) / 4 = 1 and phase 5 % 4
    // = 1.
    const int level = (desc.id - 906) / 4; // 1..6
    const int phase = (desc.id - 906) % 4; // 0 plain, then a shine that moves across
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 1);
    // The clamp keeps the colour lookup within the six entries; the V text still shows the
    // unclamped level.
    const QColor colour = kLevelColours[std::clamp(level, 1, 6) - 1];
    QPainterPath shield;
    shield.moveTo(box.left() + box.width() * 0.1, box.top());
    shield.lineTo(box.right() - box.width() * 0.1, box.top());
    shield.quadTo(box.right(), box.top(), box.right(), box.top() + box.height() * 0.2);
    shield.quadTo(box.right(), box.bottom() - box.height() * 0.2, box.center().x(), box.bottom());
    shield.quadTo(box.left(), box.bottom() - box.height() * 0.2, box.left(),
                  box.top() + box.height() * 0.2);
    shield.quadTo(box.left(), box.top(), box.left() + box.width() * 0.1, box.top());
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour.darker(130));
    painter.setPen(QPen(colour.darker(220), 1.2));
    painter.setBrush(fill);
    painter.drawPath(shield);
    if (phase > 0) {
        painter.save();
        // Clipping keeps the shine inside the shield, and restore drops the clip before the text
        // is drawn.
        painter.setClipPath(shield);
        // Phases 1, 2 and 3 place the band at 1/6, 1/2 and 5/6 of the width.
        const qreal x = box.left() + box.width() * (phase - 0.5) / 3.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 240, 150));
        QPolygonF band;
        band << QPointF(x - 3, box.bottom()) << QPointF(x + 5, box.top())
             << QPointF(x + 11, box.top()) << QPointF(x + 3, box.bottom());
        painter.drawPolygon(band);
        painter.restore();
    }
    const QString text = QStringLiteral("V%1").arg(level);
    const QRectF textBox = box.adjusted(box.width() * 0.16, box.height() * 0.14,
                                        -box.width() * 0.16, -box.height() * 0.26);
    DrawOutlinedText(painter, textBox, text, FittedFont(text, textBox, 22), kSolidWhite,
                     colour.darker(260), 1.2);
    return canvas.take();
}

QImage PaintHead(const PictureSpec& desc) {
    // Head values 0 to 9 draw men and 10 and up draw women. For example, id 253 is a woman with k
    // 3 and background hue 3 * 36 + 18 = 126.
    const int head = desc.id - 240;
    const bool woman = head >= 10;
    const int k = head % 10;
    const QColor background = QColor::fromHsv((k * 36 + (woman ? 18 : 0)) % 360, 70, 230);
    Canvas canvas(desc.size, background);
    QPainter& painter = canvas.painter;
    const qreal w = desc.size.width();
    const qreal h = desc.size.height();
    // Skin, hair and shirt cycle with different periods of k, so neighbouring heads differ in
    // several features.
    const QColor skin = QColor::fromHsv(26, 70 + (k % 3) * 25, 240 - (k % 4) * 18);
    const QColor hair = QColor::fromHsv((k * 47) % 60, 160, 40 + (k % 5) * 30);
    const QColor shirt = QColor::fromHsv((k * 73 + 200) % 360, 170, 190);
    const QPointF face(w / 2, h * 0.44);
    const qreal fr = w * 0.24;
    painter.setPen(QPen(background.darker(160), 1.5));
    painter.setBrush(background.lighter(108));
    painter.drawRoundedRect(QRectF(0.75, 0.75, w - 1.5, h - 1.5), 6, 6);
    painter.setPen(QPen(QColor(40, 30, 30), 1));
    // Long hair is drawn before the shirt and face, so it shows only around them.
    if (woman) {
        painter.setBrush(hair);
        painter.drawRoundedRect(
            QRectF(face.x() - fr * 1.35, face.y() - fr * 1.25, fr * 2.7, fr * 2.9), fr, fr);
    }
    painter.setBrush(shirt);
    painter.drawEllipse(QRectF(w * 0.14, h * 0.72, w * 0.72, h * 0.5));
    painter.setBrush(skin);
    painter.drawEllipse(face, fr, fr * 1.12);
    painter.setBrush(hair);
    QPainterPath fringe;
    fringe.moveTo(face.x() - fr * 1.02, face.y() - fr * 0.05);
    fringe.quadTo(face.x() - fr, face.y() - fr * 1.35, face.x(), face.y() - fr * 1.25);
    fringe.quadTo(face.x() + fr, face.y() - fr * 1.35, face.x() + fr * 1.02, face.y() - fr * 0.05);
    fringe.quadTo(face.x() + fr * 0.3, face.y() - fr * (0.6 + 0.1 * (k % 3)), face.x() - fr * 1.02,
                  face.y() - fr * 0.05);
    painter.drawPath(fringe);
    painter.setBrush(QColor(30, 30, 40));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(face.x() - fr * 0.38, face.y() + fr * 0.1), fr * 0.1, fr * 0.14);
    painter.drawEllipse(QPointF(face.x() + fr * 0.38, face.y() + fr * 0.1), fr * 0.1, fr * 0.14);
    painter.setPen(QPen(QColor(160, 60, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // The arc from 200 to 340 degrees is the lower part of the ellipse, drawn as a smile.
    painter.drawArc(QRectF(face.x() - fr * 0.35, face.y() + fr * 0.2, fr * 0.7, fr * 0.5), 200 * 16,
                    140 * 16);
    // Glasses for k of 1, 5 and 9.
    if (k % 4 == 1) {
        painter.setPen(QPen(QColor(40, 40, 40), 1.3));
        painter.drawEllipse(QPointF(face.x() - fr * 0.38, face.y() + fr * 0.1), fr * 0.26,
                            fr * 0.22);
        painter.drawEllipse(QPointF(face.x() + fr * 0.38, face.y() + fr * 0.1), fr * 0.26,
                            fr * 0.22);
        painter.drawLine(QPointF(face.x() - fr * 0.12, face.y() + fr * 0.1),
                         QPointF(face.x() + fr * 0.12, face.y() + fr * 0.1));
    }
    // Blush and a hair ornament come last, so they sit over the face and fringe.
    if (woman) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(240, 120, 140, 120));
        painter.drawEllipse(QPointF(face.x() - fr * 0.6, face.y() + fr * 0.45), fr * 0.16,
                            fr * 0.1);
        painter.drawEllipse(QPointF(face.x() + fr * 0.6, face.y() + fr * 0.45), fr * 0.16,
                            fr * 0.1);
        painter.setBrush(QColor::fromHsv((k * 53) % 360, 200, 240));
        painter.drawEllipse(QPointF(face.x() + fr * 0.8, face.y() - fr * 0.9), fr * 0.22,
                            fr * 0.22);
    }
    return canvas.take();
}

} // namespace corvana::resgen
