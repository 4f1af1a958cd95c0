#include "session/other_exit_choices.h"

#include "play/table_context.h"
#include "session/leave.h"
#include "session/return_to_lobby.h"
#include "state/client_state.h"
#include "table/other_exit_notice.h"

namespace corvana {

OtherExitChoices::OtherExitChoices(TableContext& table, TableLeave& leave)
    : table_(table), leave_(leave), notice_(table.otherExit) {}

void OtherExitChoices::ReturnToLobby() {
    // The reset's wait for the close runs events: the window must not start it twice.
    if (frmOtherExit* window = notice_.WindowIfCreated())
        window->DisableButtons();
    table_.state.session.TablePrepared = false;
    // A request that arrived while the connection closed owns the screen from then on.
    if (!leave_.ResetSession())
        return;
    notice_.Unload();
    HandScreenToLobby(table_);
}

void OtherExitChoices::LookAtTable() {
    table_.state.seating.LeaveOnStart = true;
    notice_.Unload();
}

} // namespace corvana
