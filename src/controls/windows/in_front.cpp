/*
 * Shows, raises and activates a window, in that order, bringing it forward.
 */
#include "controls/windows/in_front.h"

#include <QWidget>

namespace corvana {

void ShowInFront(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

} // namespace corvana
