#include "session/exit_confirmation.h"

#include "controls/windows/in_front.h"
#include "net/game_connection.h"
#include "platform/fault_trap.h"
#include "play/table_context.h"
#include "seating/table_notices.h"
#include "session/leave.h"
#include "session/return_to_lobby.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {

ExitConfirmation::ExitConfirmation(TableContext& table, GameConnection& connection,
                                   TableLeave& leave, FaultTrap& trap)
    : table_(table), connection_(connection), leave_(leave), trap_(trap),
      window_(table.sideWindows, SideWindowId::frmExit) {}

frmExit& ExitConfirmation::Window() {
    if (!window_) {
        frmExit* window = new frmExit(&table_.form, table_.state.seating.AdvertShown);
        window_.Join(window, [window] { window->CentreOverOwner(); });
        trap_.Connect(
            window, &frmExit::Confirmed, this, [this] { Confirm(); }, "exit confirm");
        trap_.Connect(
            window, &frmExit::Cancelled, this, [this] { Unload(); }, "exit cancel");
        trap_.Connect(
            window, &frmExit::Dismissed, this, [window] { window->hide(); }, "exit dismiss");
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
    ShowInFront(window);
}

void ExitConfirmation::Unload() {
    window_.Unload();
}

void ExitConfirmation::Confirm() {
    // The pauses below run events: the window must not start a second leave meanwhile.
    if (window_)
        window_->DisableButtons();
    table_.sideWindows.Hide(SideWindowId::exchangeFrm);
    ClientState& state = table_.state;
    state.match.LeavingTable = true;
    // The pump must not take the coming close for a lost connection.
    if (connection_.IsConnected()) {
        state.session.LinkCheck = false;
        state.pump.LinkCheckTicks = 0;
    }
    state.session.TablePrepared = false;
    // The server learns of the leave before the connection closes. A leave that ran whole
    // during the pause has done the rest.
    if (!leave_.SendLeave())
        return;
    // A request that arrived while the connection closed (the lobby's next table) owns the
    // screen from then on.
    if (!leave_.ResetSession())
        return;
    Unload();
    HandScreenToLobby(table_);
    if (state.table.StartAnimRunning)
        StopStartCountdown(table_);
}

} // namespace corvana
