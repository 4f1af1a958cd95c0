#pragma once

#include "protocol/net_state.h"

#include <QtGlobal>

namespace corvana {

class MonotonicClock;

// The tournament requests, queued as built; the pump sends one a tick, in the order queued, and
// none on the tick that queued it.

// Signs up for the run CId.
void SignUpMatch(NetState& net, qint32 CId);
// Asks for the ranking of the run CId.
void RequestSortList(NetState& net, qint32 CId);
// Asks for the server's clock and notes when in ServerTimeReqTick, which is never 0 afterwards
// (0 means no request is outstanding).
void RequestServerTime(NetState& net, const MonotonicClock& clock, qint64& ServerTimeReqTick);

} // namespace corvana
