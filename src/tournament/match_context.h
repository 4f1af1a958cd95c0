#pragma once

#include "state/client_state.h"

#include <QString>
#include <functional>
#include <optional>

namespace corvana {

class MatchConfigDownload;
class MonotonicClock;

// What the tournament handlers ask of the tournament panels and the chat, which stand above
// them or beside them. An empty step does nothing; a step that answers a question reads as
// false when empty.
struct MatchPanelSteps {
    // Empties the panels before a configuration is read.
    std::function<void()> initMatchUI;
    // Hides and disables the tournament's entry points (its list and ranking buttons and the
    // button that opens the list).
    std::function<void()> hideEntryPoints;
    // Builds the first list page and shows the entry points; false when the page could not be
    // built. Empty: the page is not attempted.
    std::function<bool()> showFirstListPage;
    // A line in the system message list.
    std::function<void(const QString& line)> addSysMsg;
};

// The tournament handlers' world: the state, the clock, the configuration download and its
// folder, and the panel steps.
struct MatchContext {
    ClientState& state;
    MatchConfigDownload& download;
    const MonotonicClock& clock;
    QString dataDir; // where the configuration file is kept
    MatchPanelSteps steps;
    // The session a running download belongs to; its end is not applied to a later one.
    std::optional<SessionMark> downloadSession;
};

} // namespace corvana
