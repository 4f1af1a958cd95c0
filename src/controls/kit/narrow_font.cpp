/*
 * Narrows a font's stretch in steps of 5, from 95 down to 50, until the text measures narrower
 * than the width.
 */
#include "controls/kit/narrow_font.h"

#include <QFontMetrics>

namespace corvana {
namespace {

constexpr int kNarrowestStretch = 50;
constexpr int kStretchStep = 5;

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).size(0, text).width();
}

} // namespace

void NarrowToFit(QFont& font, const QString& text, int width) {
    // The width is measured before each step, so the last stretch set is 50, after at most ten
    // steps.
    for (int stretch = QFont::Unstretched - kStretchStep;
         TextWidth(font, text) >= width && stretch >= kNarrowestStretch; stretch -= kStretchStep)
        font.setStretch(stretch);
}

} // namespace corvana
