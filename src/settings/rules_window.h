#pragma once

#include "settings/forms/rule_form.h"
#include "table/side_windows.h"

#include <QString>

namespace corvana {

class FaultTrap;

// The rules window: created at its first opening, when it reads the rules file once (a changed
// file shows after the next start), and from then on only hidden and shown. Its close button
// runs through the fault trap.
class RulesWindow {
public:
    RulesWindow(QWidget& mainWindow, QString rulesFile, SideWindowRegistry& windows,
                FaultTrap& trap);

    // The window, created (centred over the main window, the text read) when it did not exist.
    RuleForm& Window();
    RuleForm* WindowIfCreated() const { return window_.data(); }

    // The toolbar's rules button: hides the window when shown, else shows it centred over the
    // main window and one pixel (15 twips) lower.
    void Toggle();

private:
    QWidget& main_;
    QString rulesFile_;
    FaultTrap& trap_;
    UnloadableWindow<RuleForm> window_;
};

} // namespace corvana
