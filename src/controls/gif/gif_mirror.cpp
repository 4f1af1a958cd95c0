/*
 * Flips frames whose mirror bits differ between two styles, turning their pixels and reflecting
 * their positions across the logical screen.
 */
#include "controls/gif/gif_mirror.h"

#include <algorithm>

namespace corvana {

int MirrorFrames(GifAnimation& animation, int wanted, int current, bool firstFrameOnly) {
    // Only differing bits flip: wanted 3 with current 1 gives 2, top to bottom only.
    const int directions = (wanted ^ current) & 3;
    if (directions == 0)
        return 0;
    const int last = firstFrameOnly ? std::min(1, animation.FrameCount()) : animation.FrameCount();
    for (int i = 1; i <= last; ++i) {
        GifFrame& frame = animation.Frame(i);
        QImage& pixels = animation.Pixels(i);
        if (!pixels.isNull())
            pixels = pixels.mirrored(directions & 1, directions & 2);
        if (directions & 1)
            frame.Left = animation.MaxW() - (frame.Left + frame.Width);
        if (directions & 2)
            frame.Top = animation.MaxH() - (frame.Top + frame.Height);
    }
    return directions;
}

} // namespace corvana
