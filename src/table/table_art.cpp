/*
 * Draws the table window's design pictures with QPainter at run time. Private helpers make a
 * transparent pixmap, a vertical wood gradient with a gold line, a gold-rimmed rounded plaque, and
 * centred text in the design font. The public functions combine these helpers, and several open a
 * second painter on a plaque to draw more on it. Pictures with rounded or round shapes start
 * transparent so their corners stay clear, while the felt and the bars fill every pixel.
 */
#include "table/table_art.h"

#include "table/design_font.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace corvana {

namespace {

// The shared palette: two wood tones for the bar gradients and the gold used for rims, outlines
// and some text.
constexpr QColor kWoodLight{122, 78, 42};
constexpr QColor kWoodDark{58, 34, 18};
constexpr QColor kGold{226, 186, 102};

// A new QPixmap has undefined contents, so every picture that is not filled edge to edge must
// start from this transparent one.
QPixmap Blank(QSize size) {
    QPixmap art(size);
    art.fill(Qt::transparent);
    return art;
}

// A wooden bar with a gold rim line on its table side.
QPixmap WoodBar(QSize size, bool lightOnTop, int rimRow) {
    QPixmap art(size);
    QPainter painter(&art);
    // The gradient runs top to bottom, and lightOnTop picks its direction. The top bar is light
    // above with its gold line two rows from the bottom; the bottom bar is dark above with the
    // line on row 1.
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, lightOnTop ? kWoodLight : kWoodDark);
    shade.setColorAt(1, lightOnTop ? kWoodDark : kWoodLight);
    painter.fillRect(art.rect(), shade);
    painter.setPen(kGold);
    painter.drawLine(0, rimRow, size.width(), rimRow);
    return art;
}

void PaintPlaque(QPainter& painter, QSize size, const QColor& fill) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGold, 2));
    painter.setBrush(fill);
    // The rectangle is inset by one pixel on each side so the 2-pixel gold pen is not clipped at
    // the pixmap's edges.
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 6, 6);
}

QPixmap Plaque(QSize size, const QColor& fill) {
    QPixmap art = Blank(size);
    QPainter painter(&art);
    PaintPlaque(painter, size, fill);
    return art;
}

void PaintCentredText(QPainter& painter, const QRect& area, const QString& text, double points,
                      const QColor& colour) {
    painter.setFont(DesignFont(points, true));
    painter.setPen(colour);
    painter.drawText(area, Qt::AlignCenter, text);
}

} // namespace

QPixmap TableFeltArt(QSize size, bool alternative) {
    QPixmap art(size);
    QPainter painter(&art);
    const QColor centre = alternative ? QColor(40, 96, 150) : QColor(34, 128, 74);
    const QColor rim = alternative ? QColor(14, 40, 70) : QColor(12, 64, 34);
    // The radius is 0.62 of the width. For 1024 by 768 that is about 635, while a corner lies 640
    // from the centre, so the corners take the plain rim colour.
    QRadialGradient felt(size.width() / 2.0, size.height() / 2.0, size.width() * 0.62);
    felt.setColorAt(0, centre);
    felt.setColorAt(1, rim);
    painter.fillRect(art.rect(), felt);
    // A faint oval where the tricks are played.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 3));
    painter.setBrush(Qt::NoBrush);
    // The oval spans 17% to 83% of the width, so it is centred across, and 20% to 76% of the
    // height, so it sits slightly above the middle.
    painter.drawEllipse(QRectF(size.width() * 0.17, size.height() * 0.2, size.width() * 0.66,
                               size.height() * 0.56));
    return art;
}

QPixmap TopBarArt(QSize size) {
    return WoodBar(size, true, size.height() - 2);
}

QPixmap BottomBarArt(QSize size) {
    return WoodBar(size, false, 1);
}

QPixmap LocationStripArt(QSize size) {
    return Plaque(size, QColor(30, 20, 12, 200));
}

QPixmap ClockArt(QSize size) {
    // Plaque's painter has already finished, so a new painter can draw over the returned plaque.
    QPixmap art = Plaque(size, QColor(20, 20, 20, 220));
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    // A small clock face on the left; the seconds are written on the right by a label.
    painter.setPen(QPen(kGold, 2));
    painter.setBrush(QColor(250, 240, 210));
    // Both the face and its position scale with the height: at a height of 37 the radius is about
    // 11.8 and the centre lies about 20 pixels from the left edge.
    const double r = size.height() * 0.32;
    const QPointF c(size.height() * 0.55, size.height() / 2.0);
    painter.drawEllipse(c, r, r);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.drawLine(c, c + QPointF(0, -r * 0.7));
    painter.drawLine(c, c + QPointF(r * 0.5, 0));
    return art;
}

QPixmap MultiplierArt(QSize size) {
    QPixmap art = Plaque(size, QColor(120, 20, 20, 220));
    QPainter painter(&art);
    // The character is centred in the left third of the plaque, 4 pixels in, which leaves the rest
    // free for the number.
    PaintCentredText(painter, QRect(4, 0, size.width() / 3, size.height()), QStringLiteral("倍"),
                     10, kGold);
    return art;
}

QPixmap SpeechArt(QSize size) {
    QPixmap art = Blank(size);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1.5));
    painter.setBrush(QColor(255, 255, 240));
    // The body takes the top three quarters of the height, and the tail hangs below it between 22%
    // and 45% of the width.
    const QRectF body(1, 1, size.width() - 2, size.height() * 0.75);
    painter.drawRoundedRect(body, 10, 10);
    const QPolygonF tail({QPointF(size.width() * 0.3, body.bottom() - 1),
                          QPointF(size.width() * 0.22, size.height() - 1.0),
                          QPointF(size.width() * 0.45, body.bottom() - 1)});
    // With no pen the tail has no outline, so no line crosses the place where it meets the body.
    // Its top starts one pixel inside the body and covers the body's outline there.
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(tail);
    return art;
}

QPixmap DeclarerMarkArt(QSize size) {
    QPixmap art = Blank(size);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGold, 2));
    painter.setBrush(QColor(190, 30, 30));
    // Both the circle and the text square use only the width, so the mark sits at the top of a
    // picture taller than it is wide.
    painter.drawEllipse(QRectF(2, 2, size.width() - 4, size.width() - 4));
    PaintCentredText(painter, QRect(0, 0, size.width(), size.width()), QStringLiteral("吼"), 18,
                     Qt::white);
    return art;
}

QPixmap CornerArt(QSize size) {
    QPixmap art = Plaque(size, QColor(250, 244, 226));
    QPainter painter(&art);
    PaintCentredText(painter, art.rect(), QStringLiteral("Corvana"), 9, kWoodDark);
    return art;
}

QPixmap CountdownArt(QSize size, int digit) {
    QPixmap art = Blank(size);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGold, 4));
    painter.setBrush(QColor(150, 20, 20, 230));
    painter.drawEllipse(
        QRectF(4, (size.height() - size.width()) / 2.0 + 4, size.width() - 8, size.width() - 8));
    // The text rectangle is the whole picture, so the digit's centre matches the circle's centre.
    PaintCentredText(painter, art.rect(), QString::number(digit), 48, Qt::white);
    return art;
}

QPixmap CallHintPanelArt(QSize size) {
    return Plaque(size, QColor(30, 20, 12, 210));
}

QPixmap CallHintTextArt(QSize size) {
    QPixmap art = Blank(size);
    QPainter painter(&art);
    PaintCentredText(painter, art.rect(), QStringLiteral("请选择叫牌!"), 14, QColor(255, 230, 120));
    return art;
}

QPixmap ShuffleArt(QSize size) {
    return Plaque(size, QColor(20, 30, 60, 220));
}

QPixmap IllegalPlayNoticeArt(QSize size, const QRect& closeMark) {
    QPixmap art(size);
    // The opaque fill comes first, so the corners outside the rounded plaque show this darker red
    // instead of transparency.
    art.fill(QColor(90, 20, 16));
    QPainter painter(&art);
    PaintPlaque(painter, size, QColor(150, 36, 28));
    // The words are pushed down by half the close mark's height so they stay clear of the mark.
    PaintCentredText(painter, art.rect().adjusted(0, closeMark.height() / 2, 0, 0),
                     QStringLiteral("出牌非法"), 16, QColor(255, 236, 160));
    painter.setPen(QPen(kGold, 2));
    const QRect cross = QRect(0, 0, 9, 9);
    const QPoint centre = closeMark.center();
    // For a 9 by 9 rectangle QRect::center is (4, 4), so translating by the difference puts the
    // cross's centre on closeMark's centre.
    const QRect mark = cross.translated(centre - cross.center());
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.topRight(), mark.bottomLeft());
    return art;
}

} // namespace corvana
