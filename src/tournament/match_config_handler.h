#pragma once

#include "protocol/game_packet.h"
#include "state/client_state.h"

#include <QString>
#include <functional>
#include <optional>

namespace corvana {

class MatchConfigDownload;
class MonotonicClock;

// What the configuration handlers ask of the tournament panels, which stand above them. An
// empty step does nothing; an empty showFirstListPage means the page is not attempted.
struct MatchConfigSteps {
    // Empties the panels before a configuration is read.
    std::function<void()> initMatchUI;
    // Hides and disables the tournament's entry points (its list and ranking buttons and the
    // button that opens the list).
    std::function<void()> hideEntryPoints;
    // Builds the first list page and shows the entry points; false when the page could not be
    // built.
    std::function<bool()> showFirstListPage;
};

struct MatchConfigContext {
    ClientState& state;
    MatchConfigDownload& download;
    const MonotonicClock& clock;
    QString dataDir; // where the configuration file is kept
    MatchConfigSteps steps;
    // The session a running download belongs to; its end is not applied to a later one.
    std::optional<SessionMark> downloadSession;
};

// The configuration message: the room's base stake, the configuration's address and MD5; the
// local copy read when its MD5 is the server's, else a download started.
void MatchConfig(MatchConfigContext& ctx, const GamePacket& Msg);

// The end of the configuration download: the new file read, or the tournament left unloaded.
void MatchConfigDownloaded(MatchConfigContext& ctx, bool stored);

// The server's clock, taken once a configuration is loaded or on its way.
void ServerTime(MatchConfigContext& ctx, const GamePacket& Msg);

} // namespace corvana
