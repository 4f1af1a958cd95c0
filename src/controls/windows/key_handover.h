#pragma once

class QKeyEvent;
class QWidget;

namespace corvana {

// Sends a copy of key to the control that holds window's keyboard, as if it had been pressed
// there. False when no control of window holds it.
bool HandKeyTo(const QWidget& window, const QKeyEvent& key);

} // namespace corvana
