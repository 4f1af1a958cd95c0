#pragma once

#include "table/frm_exit.h"
#include "table/side_windows.h"

#include <QObject>

namespace corvana {

class FaultTrap;
class GameConnection;
class TableLeave;
struct TableContext;

// The leave the player starts from the toolbar's exit button or the title strip's close mark:
// the confirmation window, created on first use and destroyed by its buttons and by a leave,
// and the steps of a confirmed leave.
class ExitConfirmation : public QObject {
    Q_OBJECT
public:
    // The window's buttons run through trap.
    ExitConfirmation(TableContext& table, GameConnection& connection, TableLeave& leave,
                     FaultTrap& trap);

    // The exit action: hides the window when it is shown, else centres it over the table
    // window with the warning of the moment and shows it in front of every window, holding the
    // keyboard. Esc there hides it again.
    void Toggle();
    // The window when it exists.
    frmExit* WindowIfCreated() const { return window_.data(); }
    // Hides the window when it exists and destroys it once no handler runs any more.
    void Unload();

    // Tells the server, closes the connection, clears the table and hands the screen back to
    // the lobby; with no lobby left the program ends.
    void Confirm();

private:
    frmExit& Window();

    TableContext& table_;
    GameConnection& connection_;
    TableLeave& leave_;
    FaultTrap& trap_;
    UnloadableWindow<frmExit> window_;
};

} // namespace corvana
