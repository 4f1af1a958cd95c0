#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireSettings(ClientAssembly& app) {
    SoundSettings& settings = app.soundSettings;
    RulesWindow& rules = app.rules;
    SideWindowRegistry& windows = app.table.sideWindows;
    windows.Register(SideWindowId::VosSet, [&settings] { return settings.WindowIfCreated(); });
    windows.Register(SideWindowId::rule, [&rules] { return rules.WindowIfCreated(); });
    // Not at the login: the rules belong to no table, and a player may open them while the login
    // is pending.
    app.resets.Add("rules window", ResetWhen::LeaveOnly, [&rules] { rules.Hide(); });

    // The title strip hides the settings when minimising and when a drag starts, and brings the
    // rules back over the table after a drag.
    TitleBar& bar = app.titleBar;
    const auto hideSettings = [&windows] { windows.Hide(SideWindowId::VosSet); };
    bar.hideOnMinimise.Add(hideSettings);
    bar.hideOnDrag.Add(hideSettings);
    bar.afterDrag.Add([&rules] { rules.FollowMainWindow(); });
}

} // namespace corvana
