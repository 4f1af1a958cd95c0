#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

namespace corvana {

// The drawn backgrounds of the score sheet and the records table: a framed brown panel with a
// title and the column cells in the paper colour, and the close picture both windows share.
struct RecordsColumn {
    int left;
    int width;
};
QPixmap RecordsBackground(int width, int height, const QString& title,
                          const std::vector<RecordsColumn>& columns, int bodyTop, int bodyBottom);
QPixmap RecordsClosePicture();

// The cells' and lists' paper, light enough for the win red and black of the sheet; the dark
// plate for text too light for the paper (the green of a zero result); the colour of the
// result lines and totals.
inline constexpr QRgb kRecordsPaper = qRgb(250, 242, 222);
inline constexpr QRgb kRecordsPlate = qRgb(48, 32, 18);
inline constexpr QRgb kRecordsRed = qRgb(175, 12, 24);

} // namespace corvana
