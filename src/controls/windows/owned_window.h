#pragma once

#include <QWidget>

namespace corvana {

// A window the main window owns: a frameless tool window, which the window system keeps above
// its owner and minimises and brings back with it (under X11 the window names its owner in
// WM_TRANSIENT_FOR), and which comes up without taking the keyboard. It comes up as its owner
// stands: minimised with a minimised owner, so that it waits for the owner rather than stand
// alone on the desktop, and otherwise not minimised, even when the owner's minimising took it
// along and it was hidden before the owner came back. An Esc that none of its controls takes
// goes to the owner's control that holds the owner's keyboard, as if pressed there: a window
// manager may still give the window the keyboard, and the player may click into it.
class OwnedWindow : public QWidget {
    Q_OBJECT
public:
    // extraFlags: window flags beyond those of a frameless tool window.
    explicit OwnedWindow(QWidget* owner, Qt::WindowFlags extraFlags = {});

    void setVisible(bool visible) override;

protected:
    QWidget* Owner() const { return owner_; }
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* owner_;
};

} // namespace corvana
