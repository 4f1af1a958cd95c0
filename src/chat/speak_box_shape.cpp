/*
 * Builds a window mask from a bubble picture by scanning each row for runs of non-key pixels and
 * adding each run to a region.
 */
#include "chat/speak_box_shape.h"

#include "controls/kit/vb_units.h"

#include <algorithm>

namespace corvana {
namespace {

QRgb KeyColour(const QImage& picture, qint32 key) {
    if (key < 1)
        return picture.pixel(0, 0) & RGB_MASK;
    const QColor colour = FromVbColor(static_cast<quint32>(key));
    return colour.rgb() & RGB_MASK;
}

} // namespace

QRegion SpeakBoxRegion(const QImage& picture, qint32 key) {
    QRegion region;
    if (picture.isNull())
        return region;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb keyColour = KeyColour(pixels, key);
    const int lastColumn = pixels.width() - 1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        const auto isKey = [&](int x) { return (row[x] & RGB_MASK) == keyColour; };
        int x = 0;
        while (x <= lastColumn) {
            while (x <= lastColumn && isKey(x))
                ++x;
            if (x > lastColumn)
                break;
            const int start = x;
            while (x <= lastColumn && !isKey(x))
                ++x;
            // A run reaching the last column stops one short: on a 10-pixel row without key pixels
            // x ends at 10, end is 9 and the rectangle covers columns 0 to 8.
            const int end = std::min(x, lastColumn);
            if (end > start)
                region += QRect(start, y, end - start, 1);
        }
    }
    return region;
}

} // namespace corvana
