/*
 * Draws eighteen animated emoticons in code and turns their frames into a plan for the GIF writer.
 * PaintFrame fills a Face for a given emoticon number and frame, and adds extras such as drops,
 * hearts, letters or a hand. DrawFace renders the head in face-centred coordinates and calls
 * DrawEyes and DrawMouth under the same transform. PaintEmoticonFrames paints each frame on a
 * fresh 85 by 85 canvas. PlanEmoticon indexes those frames against one palette per frame or one
 * shared palette. Following the style's FrameCoding, it stores whole frames or only the rectangles
 * that ChangedPart finds different from an earlier frame.
 */
#include "emoticon_art.h"

#include "art_style.h"
#include "gif_palette.h"

#include <QPainter>
#include <cmath>

namespace corvana::resgen {
namespace {

constexpr int kSide = 85;
// This is the number of rows in kStyles. EmoticonStyleOf clamps into 1..kEmoticons before
// indexing.
constexpr int kEmoticons = 18;

enum class Eyes { Open, Closed, Wink, Hearts, Spirals, Wide, Happy, Down };
enum class Mouth { Smile, Grin, Frown, O, Flat, Kiss, Wavy };

// Parameters of one drawn head. centre is in canvas pixels, and everything else is measured from
// it in the head's own frame. angle is a rotation in degrees, and squash is a vertical scale
// applied after that rotation. spin, in radians, turns the spiral eyes. mouthOpen and blush are
// used as amounts from 0 to 1.
struct Face {
    QPointF centre{42.5, 45};
    qreal radius = 32;
    qreal squash = 1;
    qreal angle = 0;
    QColor skin{255, 214, 64};
    Eyes eyes = Eyes::Open;
    qreal eyeScale = 1;
    qreal spin = 0;
    Mouth mouth = Mouth::Smile;
    qreal mouthOpen = 0.5;
    qreal blush = 0;
    bool angry = false;
    bool hasGlasses = false;
    qreal glasses = 0; // how far above the eyes the sunglasses sit
};

// Style of each emoticon: frame count, delay, how frames are stored.
constexpr EmoticonStyle kStyles[kEmoticons] = {
    {8, 10, FrameCoding::Whole, 2, true, false},     // 1 bounce
    {6, 10, FrameCoding::Changes, 1, true, false},   // 2 wink
    {10, 8, FrameCoding::Whole, 2, true, false},     // 3 laugh
    {12, 10, FrameCoding::Overlays, 3, true, false}, // 4 cry
    {8, 10, FrameCoding::Whole, 2, true, true},      // 5 angry
    {10, 10, FrameCoding::Whole, 2, true, false},    // 6 love
    {16, 12, FrameCoding::Overlays, 3, true, false}, // 7 sleepy
    {5, 10, FrameCoding::Changes, 1, true, false},   // 8 surprised
    {12, 10, FrameCoding::Changes, 1, true, false},  // 9 cool
    {20, 6, FrameCoding::Whole, 2, true, false},     // 10 dizzy
    {8, 10, FrameCoding::Whole, 0, false, false},    // 11 nod
    {10, 10, FrameCoding::Overlays, 3, true, false}, // 12 sweat
    {14, 10, FrameCoding::Overlays, 3, true, false}, // 13 kiss
    {24, 8, FrameCoding::Whole, 1, false, true},     // 14 rainbow
    {8, 12, FrameCoding::Changes, 1, true, false},   // 15 shy
    {12, 8, FrameCoding::Whole, 2, true, false},     // 16 wave
    {5, 0, FrameCoding::Whole, 0, false, true},      // 17 thunder
    {43, 6, FrameCoding::Whole, 2, true, false},     // 18 party
};

void DrawEyes(QPainter& painter, const Face& face) {
    const qreal r = face.radius;
    // DrawFace has already moved the origin to the head's centre, so the eyes sit 0.2r above it
    // and 0.36r to either side. side is -1 for the left eye and 1 for the right.
    const qreal y = -r * 0.2;
    const QColor ink(60, 36, 10);
    for (int side : {-1, 1}) {
        const QPointF eye(side * r * 0.36, y);
        // Pen and brush are reset for each eye because the cases below change them.
        painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(ink);
        Eyes look = face.eyes;
        // A wink is resolved per eye: the left stays open and the right becomes a happy arc.
        if (look == Eyes::Wink)
            look = side < 0 ? Eyes::Open : Eyes::Happy;
        switch (look) {
        case Eyes::Open:
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(eye, r * 0.09 * face.eyeScale, r * 0.14 * face.eyeScale);
            break;
        case Eyes::Down:
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(eye + QPointF(0, r * 0.06), r * 0.08, r * 0.09);
            break;
        case Eyes::Wide:
            painter.setPen(QPen(ink, 1.5));
            painter.setBrush(kSolidWhite);
            painter.drawEllipse(eye, r * 0.16 * face.eyeScale, r * 0.18 * face.eyeScale);
            painter.setBrush(ink);
            painter.drawEllipse(eye, r * 0.06 * face.eyeScale, r * 0.06 * face.eyeScale);
            break;
        case Eyes::Closed:
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(eye + QPointF(-r * 0.13, 0), eye + QPointF(r * 0.13, 0));
            break;
        case Eyes::Happy:
            painter.setBrush(Qt::NoBrush);
            // Qt arc angles are in sixteenths of a degree. The span from 20 to 160 degrees is the
            // top of the ellipse, an upward curve.
            painter.drawArc(QRectF(eye.x() - r * 0.13, eye.y() - r * 0.06, r * 0.26, r * 0.22),
                            20 * 16, 140 * 16);
            break;
        case Eyes::Hearts: {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(230, 30, 60));
            const qreal s = r * 0.3 * face.eyeScale;
            painter.drawPath(SuitPath(2, QRectF(eye.x() - s / 2, eye.y() - s / 2, s, s)));
            break;
        }
        case Eyes::Spirals: {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(ink, 1.4));
            QPainterPath spiral;
            // The spiral has 41 points, each turning 0.45 radians while the radius grows by
            // 0.005r, out to 0.2r (about 5.4 pixels at r = 27). Multiplying spin by side turns the
            // two spirals in opposite directions.
            for (int i = 0; i <= 40; ++i) {
                const qreal a = i * 0.45 + face.spin * side;
                const qreal rr = r * 0.005 * i;
                const QPointF p = eye + QPointF(rr * std::cos(a), rr * std::sin(a));
                i == 0 ? spiral.moveTo(p) : spiral.lineTo(p);
            }
            painter.drawPath(spiral);
            break;
        }
        case Eyes::Wink:
            break;
        }
        // The brow is mirrored through side, so the two brows slope symmetrically about the face's
        // centre line.
        if (face.angry) {
            painter.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(eye + QPointF(-side * r * 0.18, -r * 0.3),
                             eye + QPointF(side * r * 0.12, -r * 0.18));
        }
    }
}

void DrawMouth(QPainter& painter, const Face& face) {
    const qreal r = face.radius;
    const QColor ink(90, 30, 10);
    painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    const qreal y = r * 0.32;
    switch (face.mouth) {
    case Mouth::Smile:
        // Angles 200 to 340 degrees take the bottom of the ellipse, giving a U-shaped smile. The
        // frown below uses 20 to 160 degrees, the top.
        painter.drawArc(QRectF(-r * 0.42, y - r * 0.3, r * 0.84, r * 0.5), 200 * 16, 140 * 16);
        break;
    case Mouth::Grin: {
        QPainterPath grin;
        grin.moveTo(-r * 0.45, y - r * 0.08);
        // The control point drops as mouthOpen grows: 0.4r below the mouth line at 0.5, and 0.6r
        // at 1. This deepens the filled grin.
        grin.quadTo(0, y + r * (0.2 + 0.4 * face.mouthOpen), r * 0.45, y - r * 0.08);
        grin.closeSubpath();
        painter.setBrush(QColor(150, 30, 30));
        painter.drawPath(grin);
        break;
    }
    case Mouth::Frown:
        painter.drawArc(QRectF(-r * 0.34, y + r * 0.02, r * 0.68, r * 0.4), 20 * 16, 140 * 16);
        break;
    case Mouth::O:
        painter.setBrush(QColor(150, 30, 30));
        // At mouthOpen 0 the radii are 0.1r by 0.12r; at 1 they grow to 0.22r by 0.3r.
        painter.drawEllipse(QPointF(0, y + r * 0.05), r * (0.1 + 0.12 * face.mouthOpen),
                            r * (0.12 + 0.18 * face.mouthOpen));
        break;
    case Mouth::Flat:
        painter.drawLine(QPointF(-r * 0.22, y + r * 0.08), QPointF(r * 0.22, y + r * 0.08));
        break;
    case Mouth::Kiss:
        // Two right half-circles are stacked one above the other.
        painter.drawArc(QRectF(-r * 0.1, y - r * 0.04, r * 0.2, r * 0.16), -90 * 16, 180 * 16);
        painter.drawArc(QRectF(-r * 0.1, y + r * 0.12, r * 0.2, r * 0.16), -90 * 16, 180 * 16);
        break;
    case Mouth::Wavy: {
        QPainterPath wave;
        wave.moveTo(-r * 0.35, y + r * 0.1);
        // Four segments, each 0.175r wide, span -0.35r to 0.35r. Odd segments bend above the base
        // line and even ones below it.
        for (int i = 1; i <= 4; ++i)
            wave.quadTo(-r * 0.35 + (i - 0.5) * r * 0.175, y + r * (i % 2 ? -0.02 : 0.22),
                        -r * 0.35 + i * r * 0.175, y + r * 0.1);
        painter.drawPath(wave);
        break;
    }
    }
}

void DrawFace(QPainter& painter, const Face& face) {
    // save and restore keep the head's transform from leaking into the extras PaintFrame draws
    // afterwards. The order is translate, rotate, then scale, so the squash acts along the tilted
    // head's own vertical. Eyes, mouth and glasses share this transform, so they tilt and squash
    // with the head.
    painter.save();
    painter.translate(face.centre);
    painter.rotate(face.angle);
    painter.scale(1, face.squash);
    const qreal r = face.radius;
    QRadialGradient fill(QPointF(-r * 0.3, -r * 0.4), r * 1.4);
    fill.setColorAt(0, face.skin.lighter(125));
    fill.setColorAt(1, face.skin.darker(115));
    painter.setPen(QPen(face.skin.darker(190), 2));
    painter.setBrush(fill);
    painter.drawEllipse(QPointF(0, 0), r, r);
    if (face.blush > 0) {
        painter.setPen(Qt::NoPen);
        // A blush of 1 gives alpha 200, so the cheeks never fully hide the skin.
        painter.setBrush(QColor(240, 90, 110, static_cast<int>(200 * face.blush)));
        painter.drawEllipse(QPointF(-r * 0.55, r * 0.15), r * 0.2, r * 0.12);
        painter.drawEllipse(QPointF(r * 0.55, r * 0.15), r * 0.2, r * 0.12);
    }
    DrawEyes(painter, face);
    DrawMouth(painter, face);
    // The glasses are drawn after the eyes so the lenses cover them. The glasses field offsets
    // them from the eye line, and a negative value lifts them.
    if (face.hasGlasses) {
        painter.setPen(QPen(QColor(20, 20, 20), 2));
        painter.setBrush(QColor(30, 30, 40));
        const qreal y = -r * 0.2 + face.glasses;
        painter.drawRoundedRect(QRectF(-r * 0.68, y - r * 0.16, r * 0.6, r * 0.32), 4, 4);
        painter.drawRoundedRect(QRectF(r * 0.08, y - r * 0.16, r * 0.6, r * 0.32), 4, 4);
        painter.drawLine(QPointF(-r * 0.08, y - r * 0.05), QPointF(r * 0.08, y - r * 0.05));
    }
    painter.restore();
}

void DrawDrop(QPainter& painter, const QPointF& at, qreal size, const QColor& colour) {
    QPainterPath drop;
    // The tip is size above at, and the round end is 0.6 size below it. The two curves mirror each
    // other across the vertical through at.
    drop.moveTo(at.x(), at.y() - size);
    drop.quadTo(at.x() + size * 0.8, at.y() + size * 0.2, at.x(), at.y() + size * 0.6);
    drop.quadTo(at.x() - size * 0.8, at.y() + size * 0.2, at.x(), at.y() - size);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    painter.drawPath(drop);
}

void DrawLetter(QPainter& painter, const QPointF& at, qreal size, const QString& letter,
                const QColor& colour) {
    // at is the centre of the size-by-size box the letter is fitted into.
    DrawOutlinedText(painter, QRectF(at.x() - size / 2, at.y() - size / 2, size, size), letter,
                     CjkFont(size), colour, QColor(30, 30, 60), 1);
}

// An open hand turning about its wrist: palm, four fingers and a thumb.
void DrawWavingHand(QPainter& painter, const QPointF& wrist, qreal angle) {
    painter.save();
    painter.translate(wrist);
    painter.rotate(angle);
    painter.setPen(QPen(QColor(150, 100, 20), 1.2));
    painter.setBrush(QColor(255, 214, 64));
    // Finger tops are offset by |finger - 1.5| times 2.5, so the middle two reach 2.5 pixels
    // higher than the outer two.
    for (int finger = 0; finger < 4; ++finger)
        painter.drawRoundedRect(
            QRectF(-8 + finger * 4.2, -30 + std::abs(finger - 1.5) * 2.5, 4, 14), 2, 2);
    painter.save();
    painter.translate(-9, -12);
    painter.rotate(-40);
    painter.drawRoundedRect(QRectF(-2, -9, 4, 11), 2, 2);
    painter.restore();
    // The palm is drawn last so it covers the lower ends of the fingers and the thumb.
    painter.drawRoundedRect(QRectF(-9, -19, 18, 17), 5, 5);
    painter.restore();
}

// Frame t of 0..1 of each emoticon.
void PaintFrame(QPainter& painter, int number, int frame, int frames) {
    // t runs from 0 up to (frames - 1) / frames and never reaches 1, so the last frame leads back
    // into the first when the animation loops. wave completes one sine cycle per loop.
    const qreal t = frame / static_cast<qreal>(frames);
    const qreal wave = std::sin(2 * M_PI * t);
    Face face;
    switch (number) {
    case 1:
        // The head rises from y = 50 at t = 0 to 36 at t = 0.5, then falls back. On frame 0, at
        // the bottom, it is squashed to 0.88 of its height.
        face.centre.ry() = 50 - 14 * std::abs(std::sin(M_PI * t));
        face.squash = frame == 0 ? 0.88 : 1;
        face.radius = 30;
        DrawFace(painter, face);
        return;
    case 2:
        // Of the six frames, only frames 2 and 3 wink and grin.
        face.eyes = frame == 2 || frame == 3 ? Eyes::Wink : Eyes::Open;
        face.mouth = frame == 2 || frame == 3 ? Mouth::Grin : Mouth::Smile;
        DrawFace(painter, face);
        return;
    case 3:
        face.eyes = Eyes::Happy;
        face.mouth = Mouth::Grin;
        face.mouthOpen = 0.5 + 0.5 * std::abs(wave);
        face.angle = 9 * wave;
        DrawFace(painter, face);
        return;
    case 4:
        face.eyes = Eyes::Closed;
        face.mouth = Mouth::Frown;
        DrawFace(painter, face);
        // Frame 0 is the plain face. Under this emoticon's Overlays coding, every later frame is
        // stored as its difference from frame 0, which here means the drops. Two drops per side
        // start half a cycle apart and fall from y = 44 to 82.
        if (frame > 0)
            for (int side : {-1, 1})
                for (int k = 0; k < 2; ++k) {
                    const qreal fall = std::fmod(t + k * 0.5, 1.0);
                    DrawDrop(painter, QPointF(42.5 + side * 12, 44 + fall * 38), 5,
                             QColor(90, 170, 250));
                }
        return;
    case 5:
        face.angry = true;
        face.mouth = Mouth::Frown;
        // The hue goes from 40 where wave is 0 down to 0 (red) at its peaks. The sideways shake
        // runs three times per loop.
        face.skin = QColor::fromHsv(static_cast<int>(40 * (1 - std::abs(wave))), 200, 250);
        face.centre.rx() += 2 * std::sin(6 * M_PI * t);
        DrawFace(painter, face);
        return;
    case 6:
        face.eyes = Eyes::Hearts;
        face.eyeScale = 1 + 0.35 * std::abs(wave);
        face.mouth = Mouth::Grin;
        face.radius = 28;
        face.centre.ry() = 50;
        DrawFace(painter, face);
        painter.setPen(Qt::NoPen);
        for (int k = 0; k < 3; ++k) {
            // Three hearts run a third of a cycle apart. Each grows from 8 to 14 pixels while
            // rising 20.
            const qreal rise = std::fmod(t + k / 3.0, 1.0);
            const qreal s = 8 + 6 * rise;
            painter.setBrush(QColor(240, 50, 90));
            painter.drawPath(SuitPath(2, QRectF(12 + k * 26, 22 - rise * 20, s, s)));
        }
        return;
    case 7:
        face.eyes = Eyes::Closed;
        face.mouth = Mouth::Flat;
        face.radius = 28;
        face.centre = QPointF(36, 52);
        DrawFace(painter, face);
        if (frame > 0)
            for (int k = 0; k < 3; ++k) {
                const qreal rise = std::fmod(t + k / 3.0, 1.0);
                // A letter whose rise has just wrapped past 0 is skipped until it passes 0.05.
                if (rise > 0.05)
                    DrawLetter(painter, QPointF(58 + rise * 18, 34 - rise * 28), 8 + rise * 12,
                               QStringLiteral("Z"), QColor(120, 170, 255));
            }
        return;
    case 8:
        face.eyes = Eyes::Wide;
        face.mouth = Mouth::O;
        // Over the five frames, the mouth opens from 0 to 1 (reached on frame 4) and the eyes grow
        // from 0.8 to 1.2.
        face.mouthOpen = frame / 4.0;
        face.eyeScale = 0.8 + 0.1 * frame;
        DrawFace(painter, face);
        return;
    case 9:
        face.hasGlasses = true;
        // The glasses start 9 pixels above the eyes and settle on them at t = 0.625, staying there
        // for the rest of the loop. The grin replaces the smile once t passes 0.6.
        face.glasses = -9 * std::max(0.0, 1 - t * 1.6);
        face.mouth = t > 0.6 ? Mouth::Grin : Mouth::Smile;
        DrawFace(painter, face);
        return;
    case 10:
        face.eyes = Eyes::Spirals;
        face.spin = 2 * M_PI * t;
        face.mouth = Mouth::Wavy;
        face.radius = 27;
        face.centre = QPointF(42.5 + 3 * std::cos(2 * M_PI * t), 50);
        DrawFace(painter, face);
        for (int k = 0; k < 3; ++k) {
            // Three stars, a third of a turn apart, circle an ellipse 28 by 7 pixels centred on
            // (42.5, 14).
            const qreal a = 2 * M_PI * (t + k / 3.0);
            DrawLetter(painter, QPointF(42.5 + 28 * std::cos(a), 14 + 7 * std::sin(a)), 11,
                       QStringLiteral("★"), QColor(255, 220, 60));
        }
        return;
    case 11:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(110, 170, 240));
        // This emoticon paints its own opaque rounded background before the head, which then nods
        // between y = 45 and 51.
        painter.drawRoundedRect(QRectF(0, 0, kSide, kSide), 14, 14);
        face.centre.ry() = 45 + 6 * std::abs(wave);
        face.eyes = Eyes::Happy;
        DrawFace(painter, face);
        return;
    case 12:
        face.mouth = Mouth::Wavy;
        face.eyes = Eyes::Down;
        DrawFace(painter, face);
        if (frame > 0)
            DrawDrop(painter, QPointF(68, 18 + t * 30), 7, QColor(120, 200, 255));
        return;
    case 13:
        face.mouth = Mouth::Kiss;
        face.eyes = Eyes::Closed;
        face.radius = 28;
        face.centre = QPointF(38, 50);
        DrawFace(painter, face);
        if (frame > 0) {
            // Over the loop the heart grows from 6 to 22 pixels and moves from (50, 56) up to (72,
            // 12).
            const qreal s = 6 + 16 * t;
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(240, 40, 80));
            painter.drawPath(SuitPath(2, QRectF(50 + 22 * t - s / 2, 56 - 44 * t - s / 2, s, s)));
        }
        return;
    case 14:
        // The background hue sweeps the full 0 to 360 once per loop.
        painter.fillRect(QRectF(0, 0, kSide, kSide),
                         QColor::fromHsv(static_cast<int>(360 * t), 150, 240));
        face.eyes = Eyes::Happy;
        face.mouth = Mouth::Grin;
        DrawFace(painter, face);
        return;
    case 15:
        // The blush reaches 1 at t ≈ 0.71, and the eyes look down once t passes 0.4.
        face.blush = std::min(1.0, t * 1.4);
        face.eyes = t > 0.4 ? Eyes::Down : Eyes::Open;
        face.mouth = Mouth::Smile;
        DrawFace(painter, face);
        return;
    case 16: {
        face.radius = 28;
        face.centre = QPointF(36, 48);
        face.mouth = Mouth::Grin;
        DrawFace(painter, face);
        // The hand's angle swings between -45 and 15 degrees.
        DrawWavingHand(painter, QPointF(68, 62), -15 + 30 * wave);
        return;
    }
    case 17: {
        // Even frames are the flash. The bolt shifts 3 pixels per frame, from -6 at frame 0 to 6
        // at frame 4.
        const bool flash = frame % 2 == 0;
        painter.fillRect(QRectF(0, 0, kSide, kSide),
                         flash ? QColor(250, 250, 190) : QColor(40, 40, 80));
        face.eyes = Eyes::Wide;
        face.mouth = Mouth::O;
        face.mouthOpen = 1;
        face.skin = flash ? QColor(255, 214, 64) : QColor(150, 180, 255);
        DrawFace(painter, face);
        QPolygonF bolt;
        bolt << QPointF(60, 2) << QPointF(48, 24) << QPointF(58, 24) << QPointF(46, 46)
             << QPointF(70, 18) << QPointF(60, 18) << QPointF(70, 2);
        painter.setPen(QPen(QColor(120, 80, 0), 1));
        painter.setBrush(QColor(255, 230, 40));
        painter.drawPolygon(bolt.translated(frame * 3 - 6, 0));
        return;
    }
    // Any number not matched above, 18 included, paints the party face with confetti.
    default: {
        face.eyes = Eyes::Happy;
        face.mouth = Mouth::Grin;
        face.radius = 26;
        face.centre = QPointF(42.5, 52);
        face.mouthOpen = 0.6 + 0.4 * std::abs(wave);
        DrawFace(painter, face);
        painter.setPen(Qt::NoPen);
        for (int k = 0; k < 14; ++k) {
            // Fourteen pieces sit at fixed x positions within 3..82. Each falls 2 * kSide pixels
            // per loop, wrapping over 95 pixels from y = -6 so it re-enters from above, and spins
            // two full turns.
            const qreal x = std::fmod(k * 29.0 + 7, kSide - 6) + 3;
            const qreal y = std::fmod(k * 17.0 + t * kSide * 2, kSide + 10) - 6;
            painter.setBrush(QColor::fromHsv((k * 53) % 360, 220, 250));
            painter.save();
            painter.translate(x, y);
            painter.rotate(k * 40 + t * 720);
            painter.drawRect(QRectF(-3, -1.5, 6, 3));
            painter.restore();
        }
        return;
    }
    }
}

GifWriterFrame Frame(const QImage& indexed, const QPoint& at, int delayCs, int disposal,
                     int transparentIndex, bool local) {
    GifWriterFrame frame;
    frame.image = indexed;
    frame.left = at.x();
    frame.top = at.y();
    frame.delayCs = delayCs;
    frame.disposal = disposal;
    frame.transparentIndex = transparentIndex;
    frame.localColourTable = local;
    return frame;
}

// The part of `next` that differs from `shown`, unchanged pixels transparent. Nothing when a
// pixel would have to become transparent, which a kept frame cannot express.
std::optional<GifWriterFrame> ChangedPart(const QImage& shown, const QImage& next, int delayCs,
                                          int disposal, int transparent) {
    // Palette indices are compared, so shown and next must be the same size and indexed against
    // the same palette. changed grows to the bounding box of every differing pixel.
    QRect changed;
    for (int y = 0; y < next.height(); ++y)
        for (int x = 0; x < next.width(); ++x)
            if (shown.pixelIndex(x, y) != next.pixelIndex(x, y)) {
                // Returning here makes PlanEmoticon give up on the whole emoticon.
                if (next.pixelIndex(x, y) == transparent)
                    return std::nullopt;
                changed |= QRect(x, y, 1, 1);
            }
    // When nothing differs, a 1-by-1 part at the origin is still produced so the frame and its
    // delay remain. Its one pixel equals shown, so it becomes transparent below and draws nothing.
    if (changed.isEmpty())
        changed = QRect(0, 0, 1, 1);
    QImage part = next.copy(changed);
    // Inside the box, pixels that already match shown are set to the transparent index, so only
    // the differing ones are drawn.
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x)
            if (shown.pixelIndex(changed.x() + x, changed.y() + y) == part.pixelIndex(x, y))
                part.setPixel(x, y, static_cast<uint>(transparent));
    return Frame(part, changed.topLeft(), delayCs, disposal, transparent, false);
}

} // namespace

EmoticonStyle EmoticonStyleOf(int number) {
    // Numbers outside the range clamp to the nearest end: 0 gets style 1 and 25 gets style 18.
    return kStyles[std::clamp(number, 1, kEmoticons) - 1];
}

QList<QImage> PaintEmoticonFrames(int number) {
    const EmoticonStyle style = EmoticonStyleOf(number);
    QList<QImage> frames;
    for (int frame = 0; frame < style.frames; ++frame) {
        Canvas canvas(QSize(kSide, kSide));
        PaintFrame(canvas.painter, number, frame, style.frames);
        frames.append(canvas.take());
    }
    return frames;
}

std::optional<GifPlan> PlanEmoticon(int number) {
    const EmoticonStyle style = EmoticonStyleOf(number);
    const QList<QImage> images = PaintEmoticonFrames(number);
    GifPlan plan;
    plan.options.width = kSide;
    plan.options.height = kSide;
    plan.options.loopCount = 0;
    // With local tables, each frame is indexed against a palette built from itself alone and
    // stored whole at the origin. No global table is set, and the coding is not consulted.
    if (style.localColourTables) {
        for (const QImage& image : images) {
            const GifPalette palette = BuildPalette({image});
            plan.frames.append(Frame(ToIndexed(image, palette), {}, style.delayCs, style.disposal,
                                     palette.transparentIndex, true));
        }
        return plan;
    }
    // One palette for all frames keeps indices comparable between frames, which ChangedPart relies
    // on. The second argument is true for Changes and Overlays, the codings that mark unchanged
    // pixels with palette.transparentIndex.
    const GifPalette palette = BuildPalette(images, style.coding != FrameCoding::Whole);
    plan.options.globalColourTable = palette.colours;
    QList<QImage> indexed;
    for (const QImage& image : images)
        indexed.append(ToIndexed(image, palette));
    const int transparent = palette.transparentIndex;
    for (int i = 0; i < indexed.size(); ++i) {
        // Whole coding stores every frame complete with the style's disposal. For Changes and
        // Overlays, only the first frame is stored complete, with disposal 1, so it stays on
        // screen as the base that later parts are drawn over.
        if (style.coding == FrameCoding::Whole || i == 0) {
            const int disposal = style.coding == FrameCoding::Whole ? style.disposal : 1;
            plan.frames.append(Frame(indexed[i], {}, style.delayCs, disposal, transparent, false));
            continue;
        }
        // Changes compare each frame with the one before it. Overlays always compare with frame 0,
        // because each overlay is taken off again by the style's disposal before the next is
        // drawn. For emoticon 4 this gives frame 0 in full, then 11 rectangles around its drops.
        const bool overlay = style.coding == FrameCoding::Overlays;
        const std::optional<GifWriterFrame> part =
            ChangedPart(overlay ? indexed[0] : indexed[i - 1], indexed[i], style.delayCs,
                        style.disposal, transparent);
        // A single frame that cannot be coded discards the whole plan.
        if (!part)
            return std::nullopt;
        plan.frames.append(*part);
    }
    return plan;
}

} // namespace corvana::resgen
