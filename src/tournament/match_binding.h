#pragma once

#include "state/tournament_state.h"

namespace corvana {

// How binding the runs to their definitions went: whether every run found its definition, and
// the definition bound last (0 none), whose name the tournament button carries.
struct MatchBinding {
    bool complete = false;
    qint16 lastDefinition = 0;
};

// Whether the runs wait for their definitions: a new run list leaves them all unbound.
bool MatchRunsUnbound(const TournamentState& t);

// Binds the runs in order to the definitions their CId names: the match type, an empty previous
// prize table of the definition's width and the prize table for the base pool. Stops at the
// first run without a definition, the runs before it staying bound; once all are bound the
// list's rows are rebuilt from them.
MatchBinding BindMatchRuns(TournamentState& t);

} // namespace corvana
