#pragma once

#include <QPixmap>
#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

namespace corvana {

// The player card's drawn background: a brown panel like the records windows', a heading, and
// a paper column with one caption per row beside the place where the row's value is shown.

inline constexpr int kInformationWidth = 238; // 3570 by 5115 twips
inline constexpr int kInformationHeight = 341;

// The paper the values and captions stand on, the values' colour, the captions' colour.
inline constexpr QRgb kCardPaper = qRgb(250, 242, 222);
inline constexpr QRgb kCardValueText = qRgb(30, 20, 10);
inline constexpr QRgb kCardCaptionText = qRgb(110, 62, 22);

// A text the background carries, in its box, with its colour and the colour it is drawn on.
struct CardCaption {
    QString text;
    QRect box;
    QRgb colour;
    QRgb ground;
};

// The heading and the nine row captions.
std::vector<CardCaption> InformationCaptions();
QPixmap InformationBackground();

} // namespace corvana
