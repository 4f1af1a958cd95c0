#pragma once

#include "controls/gif/gif_animation.h"

namespace corvana {

// Brings the frames from mirror style `current` to style `wanted` (bit 0 left to right, bit 1
// top to bottom): each flipped frame's pixels turn over in place and its position moves to the
// other side of the logical screen. Only frame 1 when `firstFrameOnly`. Returns the directions
// flipped, for a composer's canvas to follow.
int MirrorFrames(GifAnimation& animation, int wanted, int current, bool firstFrameOnly);

} // namespace corvana
