#pragma once

#include <QObject>

class QWidget;

namespace corvana {

// The mouse events of a kit control as signals: Click after a press and release inside the
// control, the others as they come, with the buttons and shift keys coded as in vb_units.h and
// the position in pixels of the control. Events that reach the control from a child of it
// under the pointer are not reported, nor any while the control is disabled. Leave: the pointer
// has left the control and every child of it.
class MouseEvents : public QObject {
    Q_OBJECT
public:
    explicit MouseEvents(QWidget& control);

signals:
    void Click();
    void DblClick();
    void MouseDown(qint16 button, qint16 shift, double x, double y);
    void MouseMove(qint16 button, qint16 shift, double x, double y);
    void MouseUp(qint16 button, qint16 shift, double x, double y);
    void Leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& control_;
};

} // namespace corvana
