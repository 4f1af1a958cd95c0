#include "table/other_exit_notice.h"

namespace corvana {

OtherExitNotice::OtherExitNotice(QWidget& mainWindow) : mainWindow_(mainWindow) {}

OtherExitNotice::~OtherExitNotice() {
    // The window has no parent (it stays on top of everything), so nothing else deletes it.
    delete window_.data();
}

void OtherExitNotice::ShowNotice(const QString& text) {
    if (!window_) {
        window_ = new frmOtherExit(&mainWindow_);
        connect(window_.data(), &frmOtherExit::ReturnToLobby, this,
                &OtherExitNotice::ReturnToLobby);
        connect(window_.data(), &frmOtherExit::LookAtTable, this, &OtherExitNotice::LookAtTable);
    }
    window_->ShowNotice(text);
}

void OtherExitNotice::Hide() {
    if (window_)
        window_->hide();
}

void OtherExitNotice::Unload() {
    if (!window_)
        return;
    window_->hide();
    window_->deleteLater();
    window_.clear();
}

} // namespace corvana
