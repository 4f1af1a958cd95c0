#include "settings/rules_window.h"

#include "platform/fault_trap.h"
#include "settings/rules_text.h"

namespace corvana {

RulesWindow::RulesWindow(QWidget& mainWindow, QString rulesFile, FaultTrap& trap)
    : main_(mainWindow), rulesFile_(std::move(rulesFile)), trap_(trap) {}

RuleForm& RulesWindow::Window() {
    if (window_)
        return *window_;
    window_ = new RuleForm(&main_);
    RuleForm& window = *window_;
    window.CentreOverMain();
    window.LblInfo.setCaption(ReadRulesText(rulesFile_));
    MouseEvents& close = window.close.Mouse();
    trap_.Connect(
        &close, &MouseEvents::Click, &window,
        [&window] {
            window.hide();
            window.ShowClose(false);
        },
        "rules close");
    // Only the click puts the normal picture back.
    trap_.Connect(
        &close, &MouseEvents::MouseMove, &window,
        [&window] {
            if (window.close.Tag() != QStringLiteral("1"))
                window.ShowClose(true);
        },
        "rules close");
    return window;
}

void RulesWindow::PlaceBelowCentre(RuleForm& window) {
    window.CentreOverMain();
    window.move(window.x(), window.y() + 1);
}

void RulesWindow::Toggle() {
    RuleForm& window = Window();
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.show();
    PlaceBelowCentre(window);
}

void RulesWindow::FollowMainWindow() {
    if (window_ && window_->isVisible())
        PlaceBelowCentre(*window_);
}

void RulesWindow::Hide() {
    if (window_)
        window_->hide();
}

} // namespace corvana
