#pragma once

#include "state/tournament_state.h"

namespace corvana {

// Index of the first definition whose MId is mid; 0 when mid is 0 or none has it.
qint16 GetAllMatchIndex(const TournamentState& t, qint32 mid);
// Index of the first run whose CId is cid; 0 when cid is 0 or none has it.
qint16 GetCurMatchIndex(const TournamentState& t, qint32 cid);
// The room type of the first definition whose MId is mid; 1, the ordinary table, when none has it.
qint16 GetMatchType(const TournamentState& t, qint32 mid);

} // namespace corvana
