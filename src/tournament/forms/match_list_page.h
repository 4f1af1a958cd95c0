#pragma once

#include "state/tournament_state.h"
#include "tournament/forms/match_panels.h"

namespace corvana {

// Builds one page of the match list: five rows of runs (a previous match under the row card),
// the page counter and the paging buttons, the detail card emptied for ShowMatchDetail. The
// first call after a new run list binds the runs to their definitions first, which names the
// tournament buttons. page is written back as the page shown. False, with nothing touched, when
// there are no runs or a run has no definition; false after the page is emptied when the list
// has no rows.
bool InitCurMatchShow(MatchPanels& panels, TournamentState& t, qint16& page);

// The title a run of the definition carries on the list and the detail card.
QString MatchTitle(const MatchDef& def);

// The definition a row is bound to; element 0 (empty) for an unbound row. An index past the
// definitions throws HandlerFault.
const MatchDef& BoundDefinition(const TournamentState& t, const MatchRun& row);

} // namespace corvana
