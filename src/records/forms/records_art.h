#pragma once

#include <QPixmap>
#include <QString>
#include <vector>

namespace corvana {

// The drawn backgrounds of the score sheet and the records table: a framed panel in the lists'
// brown with a title and the column cells, and the close picture both windows share.
struct RecordsColumn {
    int left;
    int width;
};
QPixmap RecordsBackground(int width, int height, const QString& title,
                          const std::vector<RecordsColumn>& columns, int bodyTop, int bodyBottom);
QPixmap RecordsClosePicture();

// The lists' background colour and the colour of the result lines and totals.
inline constexpr QRgb kRecordsBrown = qRgb(150, 114, 74);
inline constexpr QRgb kRecordsRed = qRgb(175, 12, 24);

} // namespace corvana
