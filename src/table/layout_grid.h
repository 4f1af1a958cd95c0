#pragma once

#include "controls/kit/kit_control.h"
#include "state/table_state.h"

namespace corvana {

// The table is designed on a 1024 by 768 grid; a grid value times the layout scale is a pixel
// of the table surface, kept unrounded (10 becomes 7.8125 on the small layout).
struct LayoutGrid {
    double sx = 1.0;
    double sy = 1.0;

    explicit LayoutGrid(const TableState& state) : sx(state.LayoutScaleX), sy(state.LayoutScaleY) {}

    bool Small() const { return sx < 1.0; }
    double X(double gridX) const { return gridX * sx; }
    double Y(double gridY) const { return gridY * sy; }
    DesignRect Rect(double left, double top, double width, double height) const {
        return {X(left), Y(top), X(width), Y(height)};
    }
    template <class Control> void MoveTo(Control& control, double left, double top) const {
        control.Move(X(left), Y(top));
    }
    template <class Control> void Resize(Control& control, double width, double height) const {
        control.Move(control.Left(), control.Top(), X(width), Y(height));
    }
};

struct GridPoint {
    double left;
    double top;
};

} // namespace corvana
