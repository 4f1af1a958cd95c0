#pragma once

#include <QtGlobal>

namespace corvana {

struct TableContext;
class KitLabel;

// The clock's seconds in green, or red in the last seconds.
void ShowClockSeconds(KitLabel& Number, int seconds, bool red);

// The pump's three clock steps on the table window: the calling clock calls or passes for the
// player at zero, the play clock passes or plays the last card and, after the time-out limit,
// puts the client in away mode; the between-hands clock hides itself at zero.
void CallingClockTick(TableContext& ctx, qint64 nowMs);
void PlayClockTick(TableContext& ctx);
void BetweenHandsClockTick(TableContext& ctx, qint64 nowMs);

} // namespace corvana
