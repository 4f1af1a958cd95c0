#include "table/other_exit_notice.h"

#include "platform/fault_trap.h"
#include "table/side_windows.h"

namespace corvana {

OtherExitNotice::OtherExitNotice(QWidget& mainWindow, FaultTrap& trap, SideWindowRegistry& windows)
    : mainWindow_(mainWindow), trap_(trap), windows_(windows) {}

OtherExitNotice::~OtherExitNotice() {
    // The window has no parent (it stays on top of everything), so nothing else deletes it.
    delete window_.data();
}

void OtherExitNotice::ShowNotice(const QString& text) {
    if (!window_) {
        window_ = new frmOtherExit(&mainWindow_);
        // This owner destroys it (it has no parent), so the registry only ever hides it.
        windows_.Join(SideWindowId::frmOtherExit, *window_);
        connect(window_.data(), &frmOtherExit::ReturnToLobby, this,
                &OtherExitNotice::ReturnToLobby);
        connect(window_.data(), &frmOtherExit::LookAtTable, this, &OtherExitNotice::LookAtTable);
    }
    window_->ShowNotice(text);
}

void OtherExitNotice::Unload() {
    if (!window_)
        return;
    window_->hide();
    trap_.DestroyAfterEntries(window_.data());
    window_.clear();
}

} // namespace corvana
