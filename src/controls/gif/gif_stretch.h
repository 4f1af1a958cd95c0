#pragma once

namespace corvana {

struct GifStretchScale {
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// Stretch modes: 0 actual size, 1 proportional, 2 fill, 3 shrink only, 4 autosize. Takes the
// available size in pixels and gives back the size the animation is drawn at, with the factors
// that draw it so (rounded to the nearest pixel, halves to even). Nothing changes while nothing
// is loaded (a logical size of 0) or for a mode outside 0..4.
void CalcStretchScale(int stretch, int maxW, int maxH, int& width, int& height,
                      GifStretchScale& scale);

} // namespace corvana
