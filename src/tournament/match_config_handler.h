#pragma once

#include "protocol/game_packet.h"
#include "tournament/match_context.h"

namespace corvana {

// The configuration message: the room's base stake, the configuration's address and MD5; the
// local copy read when its MD5 is the server's, else a download started.
void MatchConfig(MatchContext& ctx, const GamePacket& Msg);

// The end of the configuration download: the new file read, or the tournament left unloaded.
void MatchConfigDownloaded(MatchContext& ctx, bool stored);

// The server's clock, taken once a configuration is loaded or on its way.
void ServerTime(MatchContext& ctx, const GamePacket& Msg);

} // namespace corvana
