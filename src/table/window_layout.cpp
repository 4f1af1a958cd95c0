/*
 * Chooses the window mode by comparing the screen with 1024 by 768. Any side smaller gives Small,
 * both sides larger give Framed, and anything else gives Full; 1280 by 768 is Full, for example.
 */
#include "table/window_layout.h"

#include "controls/kit/vb_units.h"

namespace corvana {

namespace {

constexpr QSize kDesignPixels{1024, 768};
constexpr QSize kFullWindowTwips{15360, 11520};
constexpr QSize kFramedWindowTwips{15600, 11940};

QSize PixelsToTwips(QSize pixels) {
    return pixels * int(kTwipsPerPixel);
}

} // namespace

WindowLayout ChooseWindowLayout(QSize screenPixels) {
    WindowLayout layout;
    layout.screenPixels = screenPixels;
    if (screenPixels.width() < kDesignPixels.width() ||
        screenPixels.height() < kDesignPixels.height()) {
        layout.mode = WindowMode::Small;
        layout.scale = kSmallLayoutScale;
        // The window covers the whole screen in twips: 800 by 600 pixels gives 12000 by 9000
        // twips.
        layout.windowTwips = PixelsToTwips(screenPixels);
        layout.tableTwips = QRectF(QPointF(0, 0), layout.windowTwips);
    } else if (screenPixels.width() > kDesignPixels.width() &&
               screenPixels.height() > kDesignPixels.height()) {
        layout.mode = WindowMode::Framed;
        layout.windowTwips = kFramedWindowTwips;
        // The table rectangle starts at (120, 300) and measures 15600 minus 240 by 11940 minus
        // 420, which is 15360 by 11520, the same size as the full window.
        layout.tableTwips = QRectF(kFrameSideTwips, kFrameTopTwips,
                                   kFramedWindowTwips.width() - 2 * kFrameSideTwips,
                                   kFramedWindowTwips.height() - kFrameTopTwips - kFrameSideTwips);
    } else {
        layout.mode = WindowMode::Full;
        layout.windowTwips = kFullWindowTwips;
        layout.tableTwips = QRectF(QPointF(0, 0), kFullWindowTwips);
    }
    return layout;
}

} // namespace corvana
