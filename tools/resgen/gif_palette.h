#pragma once

#include <QImage>
#include <QList>
#include <QRgb>

namespace corvana::resgen {

// At most 256 colours for a GIF, found by median cut over the opaque pixels of the images.
// Pure white never merges with another colour: it is kept exactly when present, and no other
// colour is mapped onto it, since pure white means "cut out" on the image buttons.
struct GifPalette {
    QList<QRgb> colours;
    int transparentIndex = -1; // pixels with alpha below one half
};

// A transparent index is reserved when a pixel needs it or when asked for.
GifPalette BuildPalette(const QList<QImage>& images, bool reserveTransparent = false);

// Format_Indexed8 with the palette as its colour table.
QImage ToIndexed(const QImage& image, const GifPalette& palette);

} // namespace corvana::resgen
