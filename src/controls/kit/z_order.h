#pragma once

class QWidget;

namespace corvana {

// Image and label controls are drawn on their container, below every windowed control (text and
// list boxes, picture boxes, user controls, browser panes), whatever order they are raised in.
class Lightweight {
protected:
    ~Lightweight() = default;
};

bool IsLightweight(const QWidget& widget);

// Position 0 brings the control to the front of its layer, 1 sends it to the back of its layer.
void ZOrder(QWidget& widget, int position = 0);

} // namespace corvana
