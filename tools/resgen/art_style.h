#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace corvana::resgen {

// White that must stay solid: pure white is cut out of the image buttons.
inline const QColor kSolidWhite(254, 254, 254);
inline const QColor kCardRed(196, 24, 36);
inline const QColor kCardBlack(28, 28, 32);

// A transparent canvas to paint on, antialiased painting expected.
QImage NewCanvas(const QSize& size);

// A canvas, transparent unless given a background, with an antialiasing painter on it.
class Canvas {
public:
    explicit Canvas(const QSize& size, const QColor& background = Qt::transparent);
    QPainter painter;
    // Ends the painting and hands the picture over.
    QImage take();

private:
    QImage image_;
};

// The picture's rectangle, shrunk by inset on every side.
QRectF Bounds(const QSize& size, qreal inset = 0);

QFont CjkFont(qreal pixelSize, bool bold = true);

// The largest font (up to maxPixelSize) at which the text fits the box.
QFont FittedFont(const QString& text, const QRectF& box, qreal maxPixelSize, bool bold = true);

// Centred text with a dark outline, legible on any background.
void DrawOutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                      const QColor& fill, const QColor& outline, qreal outlineWidth);

// Suit 0 diamond, 1 club, 2 heart, 3 spade, filling the box.
QPainterPath SuitPath(int suit, const QRectF& box);
QColor SuitColour(int suit);

// A board over the whole picture, shaded from top to bottom, with a rounded rim 3 pixels wide.
void DrawBoard(QPainter& painter, const QSize& size, const QColor& top, const QColor& bottom,
               const QColor& rim, qreal radius);

// A face-down card filling the box.
void DrawCardBack(QPainter& painter, const QRectF& box);

// Scales a picture drawn at any size to fit the canvas, centred, keeping its proportions.
QImage FitInto(const QImage& drawn, const QSize& canvas);

} // namespace corvana::resgen
