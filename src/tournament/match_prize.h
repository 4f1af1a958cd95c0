#pragma once

#include "state/tournament_state.h"

namespace corvana {

// Copies the definition's prize table into the run with id cid, each jade share turned into the
// jade it is worth out of pool (the run list's PoolBase when pool is 0). Refused (false, the
// run's table untouched) for no such run, a startText that is not empty and not the run's
// start, or a run bound to no definition.
bool SetMatchPrize(TournamentState& t, qint32 cid, qint32 pool, const QString& startText);

} // namespace corvana
