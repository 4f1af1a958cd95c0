#pragma once

#include "controls/kit/control_array.h"

#include <QObject>
#include <QPointF>

namespace corvana {

class FaultTrap;
class ImageControl;
class MainForm;
class SideWindowRegistry;
struct TableState;

// The behaviour of the drawn title strip: the close and minimise buttons with their normal,
// hover and pressed looks (one hover flag shared by both), minimising, and moving the window by
// dragging the strip. The drag moves the window itself on every mouse move, so it works without
// a window manager. The side windows it puts away and re-centres are the registry's, whose
// owners' code runs under the fault trap with every event the strip answers.
class TitleBar : public QObject {
    Q_OBJECT
public:
    TitleBar(MainForm& form, TableState& state, SideWindowRegistry& windows, FaultTrap& trap);

    bool Dragging() const { return dragging_; }

signals:
    // The close button was clicked: the toolbar's exit action answers it.
    void ExitRequested();

private:
    void ConnectButton(ControlArray<ImageControl>& looks);
    void ResetButtons();
    void Minimise();
    void DragPress(qint16 button, double x, double y);
    void DragMove(double x, double y);
    void DragRelease(qint16 button);

    MainForm& form_;
    TableState& state_;
    SideWindowRegistry& windows_;
    FaultTrap& trap_;
    bool dragging_ = false;
    QPointF grabbed_;
};

} // namespace corvana
