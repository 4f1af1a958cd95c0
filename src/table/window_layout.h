#pragma once

#include <QRectF>
#include <QSize>

namespace corvana {

// How the main window sits on a screen of a given size.
enum class WindowMode {
    Small,  // below 1024 by 768: the whole screen, the table drawn at 0.78125
    Full,   // 1024 by 768, or one side exactly at that size: a borderless 1024 by 768 window
    Framed, // larger on both sides: the table inside a drawn frame and title strip
};

struct WindowLayout {
    WindowMode mode = WindowMode::Full;
    double scale = 1.0;
    QSize screenPixels;
    // The window at (0, 0) and the table surface inside it, in twips (15 to the pixel).
    QSize windowTwips;
    QRectF tableTwips;
};

// The frame around the table in the framed layout, in twips.
inline constexpr int kFrameSideTwips = 120;
inline constexpr int kFrameTopTwips = 300;
inline constexpr double kSmallLayoutScale = 0.78125;

WindowLayout ChooseWindowLayout(QSize screenPixels);

} // namespace corvana
