/*
 * Links each run in CurMatch to its definition in AllMatch by CId and prepares its prize data,
 * reporting how far the binding got.
 */
#include "tournament/match_binding.h"

#include "tournament/match_lookups.h"
#include "tournament/match_prize.h"
#include "tournament/match_show_list.h"

namespace corvana {

bool MatchRunsUnbound(const TournamentState& t) {
    // Index 1 is the first run; a MatchIndex below 1 means it is not bound yet.
    return t.CurMatchNum() > 0 && t.CurMatch[1].MatchIndex < 1;
}

MatchBinding BindMatchRuns(TournamentState& t) {
    MatchBinding binding;
    for (std::size_t m = 1; m < t.CurMatch.size(); ++m) {
        const qint32 cid = t.CurMatch[m].CId;
        const qint16 d = GetAllMatchIndex(t, cid);
        t.CurMatch[m].MatchIndex = d;
        // The zero is stored before returning, so this run reads as unbound and complete stays
        // false.
        if (d == 0)
            return binding;
        binding.lastDefinition = d;
        const MatchDef& def = t.AllMatch[static_cast<std::size_t>(d)];
        t.CurMatch[m].mtype = def.mtype;
        t.CurMatch[m].LPrizeTab.assign(def.PrizeTab.size(), PrizeColumn{});
        // Pool 0 with an empty start gives the run its base prize table.
        SetMatchPrize(t, cid, 0, QString());
    }
    splitMatchInfo(t);
    binding.complete = true;
    return binding;
}

} // namespace corvana
