#pragma once

#include "platform/hooks.h"
#include "state/client_state.h"
#include "tournament/match_panel_view.h"

#include <optional>

namespace corvana {

class MatchConfigDownload;
class MatchConfigFolder;
class MonotonicClock;

// What the tournament handlers ask of the chat beside them.
struct MatchChatSteps : HookGroup {
    using HookGroup::HookGroup;

    // A line in the system message list.
    Required<void(const QString& line)> addSysMsg{*this, "MatchChatSteps::addSysMsg"};
};

// The tournament handlers' world: the state, the clock, the configuration download and its
// folder, the panels and the chat.
struct MatchContext {
    ClientState& state;
    MatchConfigDownload& download;
    const MonotonicClock& clock;
    MatchConfigFolder& folder; // where the configuration file is kept
    MatchPanelView* view;
    MatchChatSteps chat;
    // The session a running download belongs to; its end is not applied to a later one.
    std::optional<SessionMark> downloadSession;
};

} // namespace corvana
