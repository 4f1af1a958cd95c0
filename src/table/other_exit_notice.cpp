#include "table/other_exit_notice.h"

namespace corvana {

OtherExitNotice::OtherExitNotice(QWidget& mainWindow, SideWindowRegistry& windows)
    : mainWindow_(mainWindow), window_(windows, SideWindowId::frmOtherExit) {}

OtherExitNotice::~OtherExitNotice() {
    // The window has no parent (it stays on top of everything), so nothing else deletes it; one
    // the registry has unloaded is the fault trap's to destroy.
    delete window_.data();
}

void OtherExitNotice::ShowNotice(const QString& text) {
    if (!window_) {
        frmOtherExit& window = window_.Join(new frmOtherExit(&mainWindow_));
        connect(&window, &frmOtherExit::ReturnToLobby, this, &OtherExitNotice::ReturnToLobby);
        connect(&window, &frmOtherExit::LookAtTable, this, &OtherExitNotice::LookAtTable);
    }
    window_->ShowNotice(text);
}

void OtherExitNotice::Unload() {
    window_.Unload();
}

} // namespace corvana
