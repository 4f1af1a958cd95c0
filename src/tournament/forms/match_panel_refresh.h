#pragma once

#include "state/tournament_state.h"
#include "tournament/forms/match_panels.h"

namespace corvana {

// How the match panel follows the tournament messages. The panel is addressed by what it shows:
// the page in its tag, the first row of the page in the first start label's tag, the card's run
// by its title and start.

// The list's first page built and the tournament's buttons shown: the list button and the slide
// button in its closed look. False when the page could not be built.
bool ShowFirstMatchListPage(MatchPanels& panels, TournamentState& t);

// The open card shown again when it shows the current match of run cid.
void DetailRefresh(MatchPanels& panels, const TournamentState& t, qint32 cid);

// The open panel's page rebuilt; its card shows its match again, or the page's first row when
// that match left the list.
void PageRefresh(MatchPanels& panels, TournamentState& t);

// The open panel's page rebuilt, then the row first on the page before the rebuild on the card.
void RefreshListKeepingDetail(MatchPanels& panels, TournamentState& t);

// The open panel's card shows the page's first row.
void RefreshDetail(MatchPanels& panels, const TournamentState& t);

// The card shows the page's first row, the panel open or not.
void ShowFirstRowDetail(MatchPanels& panels, const TournamentState& t);

// The open panel's page rebuilt, then the card shows the rebuilt page's first row.
void RefreshListAndDetail(MatchPanels& panels, TournamentState& t);

// The row card's prize line reads 无 when it is empty.
void FillEmptyPrizeLine(MatchPanels& panels);

} // namespace corvana
