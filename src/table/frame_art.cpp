/*
 * Paints the window frame's pictures in code. SkinArt lays side bands, a dark middle, a title band
 * and a bottom band into a 46 by 220 picture. TitleButtonArt draws a gold-rimmed square whose face
 * colour follows the look, and ProgramIconArt draws two cards with a heart. All three share the
 * dark, light and gold frame colours.
 */
#include "table/frame_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corvana {

namespace {

constexpr QColor kFrameDark{38, 28, 20};
constexpr QColor kFrameLight{126, 86, 48};
constexpr QColor kFrameGold{214, 170, 92};

void PaintTitleBand(QPainter& painter, const QRect& band) {
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, kFrameLight);
    shade.setColorAt(1, kFrameDark);
    painter.fillRect(band, shade);
    painter.setPen(kFrameGold);
    painter.drawLine(band.left(), band.bottom(), band.right(), band.bottom());
}

void PaintSideBand(QPainter& painter, const QRect& band, bool rightSide) {
    QLinearGradient shade(band.topLeft(), band.topRight());
    // The dark stop goes on the outer side, at 0 for the left band and at 1 for the right, so both
    // bands shade from light inside to dark outside.
    shade.setColorAt(rightSide ? 1 : 0, kFrameDark);
    shade.setColorAt(rightSide ? 0 : 1, kFrameLight);
    painter.fillRect(band, shade);
}

} // namespace

QPixmap SkinArt() {
    QPixmap art(46, 220);
    QPainter painter(&art);
    PaintSideBand(painter, QRect(0, 20, 8, 192), false);
    PaintSideBand(painter, QRect(38, 20, 8, 192), true);
    painter.fillRect(8, 20, 30, 192, kFrameDark);
    // Painted over rows 0 to 19, above the side bands that start at row 20, and ending in a gold
    // line on row 19.
    PaintTitleBand(painter, QRect(0, 0, 46, 20));
    QLinearGradient bottom(0, 212, 0, 220);
    bottom.setColorAt(0, kFrameLight);
    bottom.setColorAt(1, kFrameDark);
    painter.fillRect(0, 212, 46, 8, bottom);
    // Gold rims on the outer edges of the corners.
    painter.setPen(kFrameGold);
    // Lines at column 45 and row 219, the last ones, outline the whole picture.
    painter.drawLine(0, 0, 45, 0);
    painter.drawLine(0, 0, 0, 219);
    painter.drawLine(45, 0, 45, 219);
    painter.drawLine(0, 219, 45, 219);
    return art;
}

QPixmap TitleButtonArt(TitleButtonKind kind, TitleButtonLook look) {
    QPixmap art(16, 16);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    // Hover gives the close button a red face and minimise an amber one; Normal and Pressed faces
    // are the same for both kinds, Pressed being the darker.
    const QColor face =
        look == TitleButtonLook::Normal ? QColor(92, 64, 38)
        : look == TitleButtonLook::Hover
            ? (kind == TitleButtonKind::Close ? QColor(200, 56, 40) : QColor(170, 120, 50))
            : QColor(60, 36, 20);
    painter.setPen(kFrameGold);
    painter.setBrush(face);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    // Pressed shifts the glyph one pixel down and right, so the button looks pushed in.
    const double shift = look == TitleButtonLook::Pressed ? 1 : 0;
    if (kind == TitleButtonKind::Close) {
        painter.drawLine(QPointF(5 + shift, 5 + shift), QPointF(11 + shift, 11 + shift));
        painter.drawLine(QPointF(11 + shift, 5 + shift), QPointF(5 + shift, 11 + shift));
    } else {
        painter.drawLine(QPointF(4.5 + shift, 11 + shift), QPointF(11.5 + shift, 11 + shift));
    }
    return art;
}

QPixmap ProgramIconArt() {
    QPixmap art(32, 32);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two overlapping cards.
    painter.setPen(QPen(QColor(40, 40, 40), 1));
    painter.setBrush(QColor(250, 250, 250));
    painter.save();
    // The back card is drawn in a frame turned 14 degrees anticlockwise about (16, 18); save and
    // restore keep the front card upright.
    painter.translate(16, 18);
    painter.rotate(-14);
    painter.drawRoundedRect(QRectF(-12, -13, 16, 22), 2, 2);
    painter.restore();
    painter.drawRoundedRect(QRectF(11, 6, 16, 22), 2, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 30));
    QPainterPath heart;
    // The heart lies on the front card, its tip at (19, 24) and its lobes meeting at (19, 15).
    heart.moveTo(19, 24);
    heart.cubicTo(12, 18, 15, 11, 19, 15);
    heart.cubicTo(23, 11, 26, 18, 19, 24);
    painter.drawPath(heart);
    return art;
}

} // namespace corvana
