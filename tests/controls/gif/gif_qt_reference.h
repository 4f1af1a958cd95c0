#pragma once

// Qt's own GIF reader as the reference our decoder is held against.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QRect>

namespace corvana::testing_gif {

inline QList<QImage> ReadAllWithQt(const QByteArray& file) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "gif");
    QList<QImage> frames;
    QImage image;
    while (reader.read(&image))
        frames.append(image.convertToFormat(QImage::Format_ARGB32));
    return frames;
}

// Pixels that differ inside `area`: both fully transparent counts as the same whatever the
// colour. Returns the first difference as text, empty when there is none.
inline std::string FirstDifference(const QImage& ours, const QImage& theirs, const QRect& area) {
    if (!ours.rect().contains(area) || !theirs.rect().contains(area))
        return "area outside an image";
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            if (a != b && (qAlpha(a) != 0 || qAlpha(b) != 0))
                return QString("(%1,%2): ours %3, Qt %4")
                    .arg(x)
                    .arg(y)
                    .arg(a, 8, 16, QChar('0'))
                    .arg(b, 8, 16, QChar('0'))
                    .toStdString();
        }
    }
    return {};
}

} // namespace corvana::testing_gif
