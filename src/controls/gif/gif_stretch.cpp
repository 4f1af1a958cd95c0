/*
 * Chooses the drawn size and scale factors for each stretch mode from the available size and the
 * animation's logical size.
 */
#include "controls/gif/gif_stretch.h"

#include <algorithm>
#include <cmath>

namespace corvana {
namespace {

int Round(double value) {
    return int(std::nearbyint(value)); // the default rounding mode takes halves to even
}

} // namespace

void CalcStretchScale(int stretch, int maxW, int maxH, int& width, int& height,
                      GifStretchScale& scale) {
    if (maxW <= 0 || maxH <= 0 || stretch < 0 || stretch > 4)
        return;
    // A ratio above 1 means the room is larger than the animation.
    const double ratioX = double(width) / maxW;
    const double ratioY = double(height) / maxH;
    switch (stretch) {
    case 0:
        scale = {1.0f, 1.0f};
        width = std::min(width, maxW);
        height = std::min(height, maxH);
        return;
    case 2:
        // Fill scales each axis on its own and leaves width and height as given.
        scale = {float(ratioX), float(ratioY)};
        return;
    case 4:
        scale = {1.0f, 1.0f};
        width = maxW;
        height = maxH;
        return;
    default: {
        const bool shrinkOnly = stretch == 3;
        const float factor =
            shrinkOnly && ratioX > 1 && ratioY > 1 ? 1.0f : float(std::min(ratioX, ratioY));
        scale = {factor, factor};
        width = Round(double(factor) * maxW);
        height = Round(double(factor) * maxH);
    }
    }
}

} // namespace corvana
