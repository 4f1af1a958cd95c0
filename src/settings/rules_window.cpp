#include "settings/rules_window.h"

#include "platform/fault_trap.h"
#include "settings/rules_text.h"
#include "table/side_windows.h"

namespace corvana {
namespace {

// Centred over the main window and one pixel (15 twips) lower; a drag of the main window puts
// a shown window there again.
void PlaceBelowCentre(RuleForm& window) {
    window.CentreOverMain();
    window.move(window.x(), window.y() + 1);
}

} // namespace

RulesWindow::RulesWindow(QWidget& mainWindow, QString rulesFile, SideWindowRegistry& windows,
                         FaultTrap& trap)
    : main_(mainWindow), rulesFile_(std::move(rulesFile)), trap_(trap),
      window_(windows, SideWindowId::rule) {}

RuleForm& RulesWindow::Window() {
    if (window_)
        return *window_;
    RuleForm* made = new RuleForm(&main_);
    RuleForm& window = window_.Join(made, [made] { PlaceBelowCentre(*made); });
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

void RulesWindow::Toggle() {
    RuleForm& window = Window();
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.show();
    PlaceBelowCentre(window);
}

} // namespace corvana
