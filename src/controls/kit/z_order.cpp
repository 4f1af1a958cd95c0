#include "controls/kit/z_order.h"

#include <QWidget>

namespace corvana {

bool IsLightweight(const QWidget& widget) {
    return dynamic_cast<const Lightweight*>(&widget) != nullptr;
}

namespace {

// The lowest windowed sibling in the stacking order (children are listed bottom first).
QWidget* LowestWindowedSibling(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return nullptr;
    for (QObject* child : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(child);
        if (sibling && sibling != &widget && !sibling->isWindow() && !IsLightweight(*sibling))
            return sibling;
    }
    return nullptr;
}

} // namespace

void ZOrder(QWidget& widget, int position) {
    const bool lightweight = IsLightweight(widget);
    const bool toFront = position == 0;
    if (lightweight == toFront) {
        // Front of the lower layer, or back of the upper one: just under the windowed controls.
        if (QWidget* windowed = LowestWindowedSibling(widget))
            widget.stackUnder(windowed);
        else if (toFront)
            widget.raise();
        return;
    }
    if (toFront)
        widget.raise();
    else
        widget.lower();
}

} // namespace corvana
