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
// F1..F12 112..123, and the editing, moving and modifier keys as the platform's virtual keys
// (Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17, Alt 18, Esc 27, Space 32, Page Up to
// Down 33..40, Insert 45, Delete 46); 0 for a key without a code here.
inline qint16 VbKeyCode(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qint16(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return qint16(112 + (qtKey - Qt::Key_F1));
    static constexpr struct {
        int qtKey;
        qint16 code;
    } kKeys[] = {{Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},     {Qt::Key_Return, 13},
                 {Qt::Key_Enter, 13},    {Qt::Key_Shift, 16},  {Qt::Key_Control, 17},
                 {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},  {Qt::Key_CapsLock, 20},
                 {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},  {Qt::Key_PageUp, 33},
                 {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},    {Qt::Key_Home, 36},
                 {Qt::Key_Left, 37},     {Qt::Key_Up, 38},     {Qt::Key_Right, 39},
                 {Qt::Key_Down, 40},     {Qt::Key_Insert, 45}, {Qt::Key_Delete, 46}};
    for (const auto& key : kKeys) {
        if (key.qtKey == qtKey)
            return key.code;
    }
    return 0;
}

} // namespace corvana
