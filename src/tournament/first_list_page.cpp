/*
 * Rebuilds the list rows, then marks the list ready if the view shows the first page; otherwise it
 * unloads the tournament.
 */
#include "tournament/first_list_page.h"

#include "tournament/match_show_list.h"
#include "tournament/match_switch_off.h"

namespace corvana {

void ShowFirstListPage(MatchContext& ctx) {
    TournamentState& t = ctx.state.tournament;
    splitMatchInfo(t);
    if (ctx.view->ShowFirstListPage()) {
        t.MatchListReady = true;
        return;
    }
    UnloadMatch(t);
}

} // namespace corvana
