/*
 * Re-sends a key event as a fresh copy to the control that holds a given window's keyboard.
 */
#include "controls/windows/key_handover.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace corvana {

bool HandKeyTo(const QWidget& window, const QKeyEvent& key) {
    QWidget* keyboard = window.focusWidget();
    if (!keyboard)
        return false;
    // The event is rebuilt field by field, with count narrowed to quint16. sendEvent delivers it
    // before returning, so this local copy lives through its delivery.
    QKeyEvent there(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                    key.nativeVirtualKey(), key.nativeModifiers(), key.text(), key.isAutoRepeat(),
                    static_cast<quint16>(key.count()));
    QApplication::sendEvent(keyboard, &there);
    return true;
}

} // namespace corvana
