#pragma once

// Small Indexed8 images for the codec tests.
#include "controls/gif/gif_writer.h"

#include <QImage>
#include <QList>
#include <QRgb>
#include <random>

namespace corvana::testing_gif {

inline QList<QRgb> Greys(int count) {
    QList<QRgb> colours;
    for (int i = 0; i < count; ++i)
        colours.append(qRgb(i, 255 - i, (i * 7) & 0xFF));
    return colours;
}

inline QImage IndexedImage(int width, int height, const QList<QRgb>& colours) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable(colours);
    image.fill(0);
    return image;
}

// Every pixel drawn at random from the colour table: compresses badly, so it uses up codes.
inline QImage NoiseImage(int width, int height, int colourCount, unsigned seed) {
    QImage image = IndexedImage(width, height, Greys(colourCount));
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = uchar(random() % unsigned(colourCount));
    }
    return image;
}

// Diagonal stripes with runs: compresses well, so codes grow long.
inline QImage StripeImage(int width, int height, int colourCount) {
    QImage image = IndexedImage(width, height, Greys(colourCount));
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            row[x] = uchar(((x + y) / 3) % colourCount);
    }
    return image;
}

// A writer frame of `image` at left, top with the writer's defaults otherwise.
inline GifWriterFrame Frame(const QImage& image, int left = 0, int top = 0) {
    GifWriterFrame frame;
    frame.image = image;
    frame.left = left;
    frame.top = top;
    return frame;
}

} // namespace corvana::testing_gif
