#pragma once

#include <QString>

namespace corvana {

struct PrizeContext;

// The server's notice of the player's own prize and jade count for the hand just finished: an
// own prize below 1000 is not shown (it counts as none); a jade count whose number is above 0
// shows the jade award at once; an own prize waits for the after-hand sequence, and without one
// the jackpot's running roll ends with its value on the bar.
void ApplyPrizeNotice(PrizeContext& table, double ownPrize, const QString& jadeText);

} // namespace corvana
