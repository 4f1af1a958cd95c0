#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireSideWindows(ClientAssembly& app) {
    // Nothing a table had open stays on show after a leave; the exit confirmation is unloaded.
    // Not at the login: the login reply can be handled inside the exit confirmation's pauses,
    // and the rules belong to no table, so a player may open them while the login is pending.
    app.resets.Add("side windows", ResetWhen::LeaveOnly,
                   [&windows = app.sideWindows] { windows.Run(SideWindowAction::Leave); });
}

} // namespace corvana
