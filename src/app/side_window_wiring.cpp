#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireSideWindows(ClientAssembly& app) {
    // Nothing a table had open stays on show after a leave; the exit confirmation is unloaded.
    app.leave.Steps().putAwaySideWindows = [&windows = app.sideWindows] {
        windows.Run(SideWindowAction::Leave);
    };
}

} // namespace corvana
