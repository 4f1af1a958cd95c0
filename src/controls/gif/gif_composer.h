#pragma once

#include "controls/gif/gif_animation.h"

#include <QImage>

namespace corvana {

// How the frames of an animation reach the screen.
enum class GifCanvas {
    None,   // every frame is drawn alone over the background
    Opaque, // frames build on a canvas that covers the background completely
    Masked, // frames build on a canvas whose uncovered parts let the background through
};

// No canvas for a lone frame (a one-frame file, or only frame 1 shown at design time) or when
// every frame is disposed to the background; a mask when a frame is disposed to the background
// or to the previous picture, when frame 1 is transparent, or when some frame is transparent
// and frame 1 does not cover the logical screen.
GifCanvas ChooseGifCanvas(const GifAnimation& animation, bool firstFrameOnly);

// Turns frame numbers into what the screen shows: ARGB32 images of the logical size, alpha 0
// where the background shows through. Frames that build on each other are composed in the
// order they are asked for, as an animation plays them; frame 1 starts from an empty canvas.
class GifComposer {
public:
    GifComposer(const GifAnimation& animation, GifCanvas canvas);

    QImage RenderFrame(int number);
    // Flips the canvas with the frames: bit 0 left to right, bit 1 top to bottom.
    void MirrorCanvas(int directions);

private:
    const GifAnimation& animation_;
    GifCanvas mode_;
    QImage canvas_;
};

} // namespace corvana
