#include "table/title_bar.h"

#include "platform/fault_trap.h"
#include "state/table_state.h"
#include "table/main_form.h"
#include "table/side_windows.h"

namespace corvana {

namespace {

constexpr qint16 kLeftButton = 1;
constexpr int kNormalLook = 1;
constexpr int kHoverLook = 2;
constexpr int kPressedLook = 3;

} // namespace

TitleBar::TitleBar(MainForm& form, TableState& state, SideWindowRegistry& windows, FaultTrap& trap)
    : form_(form), state_(state), windows_(windows), trap_(trap) {
    ConnectButton(form.ImgClose);
    ConnectButton(form.ImgMin);
    // A relay only: whoever answers the exit request runs its handler through the trap.
    connect(&form.ImgClose[0].Mouse(), &MouseEvents::Click, this, &TitleBar::ExitRequested);
    trap_.Connect(
        &form.ImgMin[0].Mouse(), &MouseEvents::Click, this, [this] { Minimise(); }, "title bar");

    // A title control keeps its mouse events to itself, so the surface around it sees only
    // the moves that really cross it.
    for (QWidget* control :
         {static_cast<QWidget*>(&form.ImgClose[0]), static_cast<QWidget*>(&form.ImgMin[0]),
          static_cast<QWidget*>(&form.LbMove)})
        control->setAttribute(Qt::WA_NoMousePropagation);
    trap_.Connect(
        &form.Mouse(), &MouseEvents::MouseMove, this, [this] { ResetButtons(); }, "title bar");

    MouseEvents& strip = form.LbMove.Mouse();
    trap_.Connect(
        &strip, &MouseEvents::MouseDown, this,
        [this](qint16 button, qint16, double x, double y) { DragPress(button, x, y); },
        "title bar");
    trap_.Connect(
        &strip, &MouseEvents::MouseMove, this,
        [this](qint16, qint16, double x, double y) {
            if (dragging_) {
                DragMove(x, y);
                return;
            }
            ResetButtons();
            form_.LbMove.setCursor(Qt::ArrowCursor);
        },
        "title bar");
    trap_.Connect(
        &strip, &MouseEvents::MouseUp, this,
        [this](qint16 button, qint16, double, double) { DragRelease(button); }, "title bar");
}

// Element 0 is the button; elements 1, 2 and 3 hold its normal, hover and pressed looks.
void TitleBar::ConnectButton(ControlArray<ImageControl>& looks) {
    ImageControl& button = looks[0];
    MouseEvents& mouse = button.Mouse();
    trap_.Connect(
        &mouse, &MouseEvents::MouseMove, this,
        [this, &button, &looks] {
            if (!state_.TitleButtonsNormal)
                return;
            button.setPicture(looks[kHoverLook].Picture());
            state_.TitleButtonsNormal = false;
        },
        "title bar");
    trap_.Connect(
        &mouse, &MouseEvents::MouseDown, this,
        [&button, &looks] { button.setPicture(looks[kPressedLook].Picture()); }, "title bar");
    trap_.Connect(
        &mouse, &MouseEvents::MouseUp, this,
        [&button, &looks] { button.setPicture(looks[kHoverLook].Picture()); }, "title bar");
}

void TitleBar::ResetButtons() {
    if (state_.TitleButtonsNormal)
        return;
    state_.TitleButtonsNormal = true;
    form_.ImgClose[0].setPicture(form_.ImgClose[kNormalLook].Picture());
    form_.ImgMin[0].setPicture(form_.ImgMin[kNormalLook].Picture());
}

void TitleBar::Minimise() {
    windows_.Run(SideWindowAction::TitleMinimise);
    form_.showMinimized();
}

void TitleBar::DragPress(qint16 button, double x, double y) {
    if (button != kLeftButton)
        return;
    windows_.Run(SideWindowAction::DragStart);
    form_.LbMove.setCursor(Qt::SizeAllCursor);
    dragging_ = true;
    grabbed_ = {x, y};
}

// The strip moves with the window, so the pointer's offset from the grabbed point is exactly
// how far the window must follow.
void TitleBar::DragMove(double x, double y) {
    const QPointF offset = QPointF(x, y) - grabbed_;
    form_.move(form_.pos() + offset.toPoint());
}

void TitleBar::DragRelease(qint16 button) {
    if (!dragging_ || button != kLeftButton)
        return;
    dragging_ = false;
    windows_.Run(SideWindowAction::DragEnd);
}

} // namespace corvana
