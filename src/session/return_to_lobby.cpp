/*
 * Minimises the table window and restores the lobby; with no lobby found it calls the program's
 * end first.
 */
#include "session/return_to_lobby.h"

#include "platform/lobby_link.h"
#include "platform/program_end.h"
#include "play/table_context.h"
#include "table/main_form.h"

namespace corvana {

void HandScreenToLobby(TableContext& table) {
    if (!table.lobby.LobbyFound())
        EndProgram();
    table.form.showMinimized();
    table.lobby.RestoreLobby();
}

} // namespace corvana
