#include "session/exit_confirmation.h"

#include "net/game_connection.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/program_end.h"
#include "play/table_context.h"
#include "play/table_reset.h"
#include "seating/table_notices.h"
#include "session/leave.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {

ExitConfirmation::ExitConfirmation(TableContext& table, GameConnection& connection,
                                   TableLeave& leave, FaultTrap& trap)
    : table_(table), connection_(connection), leave_(leave), trap_(trap) {}

frmExit& ExitConfirmation::Window() {
    if (!window_) {
        window_ = new frmExit(&table_.form);
        trap_.Connect(
            window_.data(), &frmExit::Confirmed, this, [this] { Confirm(); }, "exit confirm");
        trap_.Connect(
            window_.data(), &frmExit::Cancelled, this, [this] { Unload(); }, "exit cancel");
    }
    return *window_;
}

void ExitConfirmation::Toggle() {
    frmExit& window = Window();
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.CentreOverOwner();
    const ClientState& state = table_.state;
    window.ChooseWarning(state.table.StartAnimRunning, state.hand.GameRunning);
    window.show();
    window.raise();
}

void ExitConfirmation::Unload() {
    if (window_)
        window_->deleteLater();
    window_.clear();
}

void ExitConfirmation::Confirm() {
    ClientState& state = table_.state;
    state.match.LeavingTable = true;
    // The pump must not take the coming close for a lost connection.
    if (connection_.IsConnected()) {
        state.session.LinkCheck = false;
        state.pump.LinkCheckTicks = 0;
    }
    state.session.TablePrepared = false;
    // A leave that ran whole during the pause has done the rest.
    if (!leave_.SendLeave())
        return;
    leave_.ResetSession();
    ResetGameData(table_);
    ClearTableView(table_);
    Unload();
    if (!table_.lobby.LobbyFound())
        EndProgram();
    table_.form.showMinimized();
    table_.lobby.RestoreLobby();
    if (state.table.StartAnimRunning)
        StopStartCountdown(table_);
}

} // namespace corvana
