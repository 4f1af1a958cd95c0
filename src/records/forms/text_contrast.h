#pragma once

#include <QRgb>

namespace corvana {

// Relative luminance of an sRGB colour (WCAG 2), 0 for black to 1 for white.
double RelativeLuminance(QRgb colour);
// Contrast ratio of two colours (WCAG 2), 1 for equal colours to 21 for black on white.
double ContrastRatio(QRgb first, QRgb second);

// The least ratio at which text on the records windows reads well.
inline constexpr double kReadableContrast = 4.5;

} // namespace corvana
