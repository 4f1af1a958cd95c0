#pragma once

#include "controls/kit/z_order.h"
#include "platform/handler_fault.h"

#include <QPointer>
#include <map>

namespace corvana {

// A control that needs more than its container to be made (a sprite player: its pictures and
// timers) makes its new siblings itself.
template <class Control> Control* NewElementLike(const Control& source) {
    if constexpr (requires { source.NewSibling(); })
        return source.NewSibling();
    else
        return new Control(source.parentWidget());
}

// Controls addressed by index. The window designs element 0; Load creates a further element as
// a copy of element 0 in its current state (picture, geometry, stretching, font, colours, tag),
// hidden, at the front of its layer. Elements live as long as their container.
template <class Control> class ControlArray {
public:
    explicit ControlArray(Control& element0) { elements_.emplace(0, &element0); }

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
        Control* element = NewElementLike(source);
        element->CopyStateFrom(source);
        element->hide();
        ZOrder(*element, 0);
        elements_[index] = element;
        return *element;
    }

    // Destroys a created element; element 0 belongs to the window's design and stays.
    void Unload(int index) {
        if (index == 0)
            throw HandlerFault("control array element 0 cannot be unloaded");
        delete &(*this)[index];
        elements_.erase(index);
    }

private:
    std::map<int, QPointer<Control>> elements_;
};

} // namespace corvana
