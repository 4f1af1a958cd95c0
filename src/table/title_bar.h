#pragma once

#include "controls/kit/control_array.h"
#include "platform/hooks.h"

#include <QObject>
#include <QPointF>

namespace corvana {

class FaultTrap;
class ImageControl;
class MainForm;
struct TableState;

// The behaviour of the drawn title strip: the close and minimise buttons with their normal,
// hover and pressed looks (one hover flag shared by both), minimising, and moving the window by
// dragging the strip. The drag moves the window itself on every mouse move, so it works without
// a window manager. Every event it answers runs through the fault trap: the hooks are other
// features' code.
class TitleBar : public QObject {
    Q_OBJECT
public:
    TitleBar(MainForm& form, TableState& state, FaultTrap& trap);

    // Side windows add their steps here as they come into being.
    // Hide a side window that is open before the main window is minimised.
    Many<void()> hideOnMinimise{"TitleBar::hideOnMinimise"};
    // Hide a side window that is open when a drag starts.
    Many<void()> hideOnDrag{"TitleBar::hideOnDrag"};
    // Re-centre a side window that is shown once a drag has ended.
    Many<void()> afterDrag{"TitleBar::afterDrag"};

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
    FaultTrap& trap_;
    bool dragging_ = false;
    QPointF grabbed_;
};

} // namespace corvana
