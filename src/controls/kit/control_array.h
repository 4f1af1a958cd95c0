#pragma once

#include "controls/kit/z_order.h"
#include "platform/handler_fault.h"

#include <QPointer>
#include <functional>
#include <map>

namespace corvana {

// Controls addressed by index. The window designs element 0; Load creates a further element as
// a copy of element 0 in its current state (picture, geometry, stretching, font, colours, tag),
// hidden, at the front of its layer. Elements live as long as their container.
template <class Control> class ControlArray {
public:
    // Builds a further element on the given container.
    using Maker = std::function<Control*(QWidget* parent)>;

    explicit ControlArray(Control& element0)
        : ControlArray(element0, [](QWidget* parent) { return new Control(parent); }) {}
    // For controls built with more than their container (a player that reads resources).
    ControlArray(Control& element0, Maker make) : make_(std::move(make)) {
        elements_.emplace(0, &element0);
    }

    bool Exists(int index) const {
        auto it = elements_.find(index);
        return it != elements_.end() && it->second;
    }
    int Count() const { return static_cast<int>(elements_.size()); }
    int UBound() const { return elements_.rbegin()->first; }

    Control& operator[](int index) const {
        if (!Exists(index))
            throw HandlerFault("control array element not loaded");
        return *elements_.at(index);
    }

    // Loading an index that already exists hands back that element unchanged.
    Control& Load(int index) {
        if (Exists(index))
            return *elements_.at(index);
        Control& source = (*this)[0];
        Control* element = make_(source.parentWidget());
        element->CopyStateFrom(source);
        element->hide();
        ZOrder(*element, 0);
        elements_[index] = element;
        return *element;
    }

private:
    Maker make_;
    std::map<int, QPointer<Control>> elements_;
};

} // namespace corvana
