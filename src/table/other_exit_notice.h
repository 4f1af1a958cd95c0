#pragma once

#include "table/frm_other_exit.h"
#include "table/side_windows.h"

#include <QObject>

namespace corvana {

// Owns the notice window: creates it when a notice is shown and it does not exist, and
// destroys it when it is unloaded, so every notice gets a freshly loaded window. The window's
// two buttons reach whoever answers them through this owner's signals, whichever load of the
// window is on show.
class OtherExitNotice : public QObject {
    Q_OBJECT
public:
    // The window is centred over mainWindow; each load of it joins windows, which destroys it
    // when it unloads it.
    OtherExitNotice(QWidget& mainWindow, SideWindowRegistry& windows);
    ~OtherExitNotice() override;
    OtherExitNotice(const OtherExitNotice&) = delete;
    OtherExitNotice& operator=(const OtherExitNotice&) = delete;

    // Loads the window when needed, puts text in it and shows it topmost over the main window.
    void ShowNotice(const QString& text);
    frmOtherExit* WindowIfCreated() const { return window_.data(); }
    bool IsVisible() const { return window_ && window_->isVisible(); }
    // Hides the window when it exists and destroys it once no handler runs any more; safe from
    // within its own click.
    void Unload();

signals:
    void ReturnToLobby();
    void LookAtTable();

private:
    QWidget& mainWindow_;
    UnloadableWindow<frmOtherExit> window_;
};

} // namespace corvana
