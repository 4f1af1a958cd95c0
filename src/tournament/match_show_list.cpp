#include "tournament/match_show_list.h"

namespace corvana {

void splitMatchInfo(TournamentState& t) {
    t.CurMatchShow.assign(1, MatchRun{});
    for (std::size_t i = 1; i < t.CurMatch.size(); ++i) {
        const MatchRun& run = t.CurMatch[i];
        if (!run.StratTime.isEmpty()) {
            MatchRun& row = t.CurMatchShow.emplace_back(run);
            row.CLastFlg = false;
        }
        if (!run.LStratTime.isEmpty() && run.CLastFlg) {
            // The previous match is over: nobody is signed up for it any more.
            MatchRun& row = t.CurMatchShow.emplace_back(run);
            row.StratTime = run.LStratTime;
            row.CLastFlg = true;
            row.CPstate = 0;
            row.CMstate = 0;
            row.SignCount = 0;
        }
    }
}

} // namespace corvana
