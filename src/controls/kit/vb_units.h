#pragma once

#include <QColor>
#include <QtGlobal>

namespace corvana {

// The designed windows measure in twips, 15 to the pixel.
inline constexpr double kTwipsPerPixel = 15.0;

inline constexpr double PixelsToTwips(double pixels) {
    return pixels * kTwipsPerPixel;
}
inline constexpr double TwipsToPixels(double twips) {
    return twips / kTwipsPerPixel;
}

// The units a container measures its children in.
enum class ScaleMode { Pixels, Twips };

inline constexpr double PixelsToUnits(double pixels, ScaleMode mode) {
    return mode == ScaleMode::Twips ? PixelsToTwips(pixels) : pixels;
}

// Colours are stored as the platform's 24-bit 0x00BBGGRR values.
inline constexpr quint32 VbRgb(int red, int green, int blue) {
    return quint32(red & 0xFF) | quint32(green & 0xFF) << 8 | quint32(blue & 0xFF) << 16;
}

inline QColor FromVbColor(quint32 bgr) {
    return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

inline quint32 ToVbColor(const QColor& color) {
    return VbRgb(color.red(), color.green(), color.blue());
}

// Mouse arguments of the control events: buttons 1 left, 2 right, 4 middle; shift 1 Shift,
// 2 Ctrl, 4 Alt.
inline qint16 VbButton(Qt::MouseButtons buttons) {
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

inline qint16 VbShift(Qt::KeyboardModifiers modifiers) {
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) |
                  (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

// Key codes of the key events: letters 65..90 and digits 48..57 as their capitals and digits,
// F1..F12 112..123, Esc 27, Alt 18; 0 for a key without a code here.
inline qint16 VbKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qint16(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return qint16(112 + (qtKey - Qt::Key_F1));
    if (qtKey == Qt::Key_Escape)
        return 27;
    if (qtKey == Qt::Key_Alt)
        return 18;
    return 0;
}

} // namespace corvana
