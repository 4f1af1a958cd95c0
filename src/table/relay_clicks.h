#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/mouse_events.h"

namespace corvana {

// Relays the button's clicks as window's signal while the button is enabled. The kit already
// gives a disabled control no mouse events; the leave windows, whose buttons are disabled while
// a leave runs, do not depend on it alone.
template <class Window>
void RelayClicks(ImageControl& button, Window* window, void (Window::*signal)()) {
    QObject::connect(&button.Mouse(), &MouseEvents::Click, window, [&button, window, signal] {
        if (button.isEnabled())
            emit(window->*signal)();
    });
}

} // namespace corvana
