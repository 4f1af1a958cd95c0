#include "session/escape_key.h"

#include "session/exit_confirmation.h"
#include "table/side_windows.h"

namespace corvana {
namespace {

constexpr qint16 kEsc = 27;

} // namespace

void Pic1_EscKeyDown(SideWindowRegistry& panels, ExitConfirmation& exit, qint16 keyCode) {
    if (keyCode != kEsc)
        return;
    // The tournament panels close and Esc goes on; the first other panel (or the exit
    // confirmation) that is shown is all it closes.
    if (!panels.Run(SideWindowAction::Escape))
        exit.Toggle();
}

} // namespace corvana
