#include "app/client_assembly.h"
#include "app/feature_wiring.h"

#include <utility>

namespace corvana {
namespace {

constexpr int kSoundSettingsButton = 3;
constexpr int kRulesButton = 7;

} // namespace

void WireSettings(ClientAssembly& app) {
    SoundSettings& settings = app.soundSettings;
    RulesWindow& rules = app.rules;
    SideWindowRegistry& windows = app.table.sideWindows;
    windows.Register(SideWindowId::VosSet, [&settings] { return settings.WindowIfCreated(); });
    windows.Register(SideWindowId::rule, [&rules] { return rules.WindowIfCreated(); });
    app.leave.Steps().hideRules = [&rules] { rules.Hide(); };

    // The title strip hides the settings last when minimising and when a drag starts, and
    // brings the rules back over the table after a drag.
    TitleBar& bar = app.titleBar;
    const auto hideSettings = [&windows] { windows.Hide(SideWindowId::VosSet); };
    bar.hideOnMinimise.push_back(hideSettings);
    bar.hideOnDrag.push_back(hideSettings);
    bar.afterDrag.push_back([&rules] { rules.FollowMainWindow(); });
}

void WireLaidOutSettings(ClientAssembly& app) {
    MainForm& form = app.form;
    const std::pair<int, std::function<void()>> buttons[] = {
        {kSoundSettingsButton, [&settings = app.soundSettings] { settings.Toggle(); }},
        {kRulesButton, [&rules = app.rules] { rules.Toggle(); }},
    };
    for (const auto& [button, toggle] : buttons) {
        if (form.AnNiu.Exists(button))
            app.trap.Connect(&form.AnNiu[button].Mouse(), &MouseEvents::Click, &form, toggle,
                             "toolbar");
    }
}

} // namespace corvana
