#include "controls/kit/shaped_surface.h"

#include <QBitmap>
#include <QRegion>
#include <QWidget>

namespace corvana {

QImage CutOutColour(const QImage& picture, QRgb key) {
    QImage cut = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb opaqueKey = key | 0xFF000000u;
    for (int y = 0; y < cut.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(cut.scanLine(y));
        for (int x = 0; x < cut.width(); ++x) {
            if (row[x] == opaqueKey)
                row[x] = 0;
        }
    }
    return cut;
}

void ClipToOpaque(QWidget& widget, const QImage& surface) {
    QRegion shape(
        QBitmap::fromImage(surface.convertToFormat(QImage::Format_ARGB32).createAlphaMask()));
    // An empty region would lift the mask altogether; a region outside the widget keeps every
    // point of it unhit.
    if (shape.isEmpty())
        shape = QRegion(-1, -1, 1, 1);
    widget.setMask(shape);
}

} // namespace corvana
