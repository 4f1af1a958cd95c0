/*
 * Computes WCAG 2 relative luminance and contrast ratio from 8-bit sRGB channels.
 */
#include "records/forms/text_contrast.h"

#include <algorithm>
#include <cmath>

namespace corvana {
namespace {

double Linear(int channel) {
    const double c = channel / 255.0;
    // Example: channel 10 is 0.0392, below the threshold, so it becomes about 0.0030 linear.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace

double RelativeLuminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double ContrastRatio(QRgb first, QRgb second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // The 0.05 offsets keep a black colour from dividing by zero.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace corvana
