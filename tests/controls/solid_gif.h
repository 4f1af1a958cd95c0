#pragma once

// Animations for the animated-GIF control's tests: one solid colour per frame, so the colour
// on show names the frame.
#include "controls/gif/gif_test_images.h"
#include "controls/uc_ani_gif.h"

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace corvana::testing_gif {

inline const QList<QRgb> kColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                                     qRgb(255, 255, 0)};

// Frames of 20 x 10, frame i filled with colour i, each shown for `delayCs`.
inline QByteArray SolidGif(int frames, int delayCs = 10, int loopCount = 0) {
    GifWriterOptions options;
    options.width = 20;
    options.height = 10;
    options.globalColourTable = kColours;
    options.loopCount = loopCount;
    QList<GifWriterFrame> list;
    for (int i = 0; i < frames; ++i) {
        QImage image = IndexedImage(20, 10, kColours);
        image.fill(uint(i % kColours.size()));
        GifWriterFrame frame = Frame(image);
        frame.delayCs = delayCs;
        frame.disposal = 1;
        list.append(frame);
    }
    return WriteGif(options, list);
}

// The colour in the middle of the picture on show; 0 while nothing is shown.
inline QRgb Centre(const ucAniGIF& player) {
    const QImage& shown = player.ShownImage();
    return shown.isNull() ? 0 : shown.pixel(shown.width() / 2, shown.height() / 2);
}

} // namespace corvana::testing_gif
