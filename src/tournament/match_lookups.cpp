#include "tournament/match_lookups.h"

namespace corvana {

namespace {

// Element 0 is never an entry, so an id of 0 never finds one even if element 0 carries it.
template <typename Record, typename Id>
qint16 FirstIndexOf(const std::vector<Record>& table, qint32 id, Id idOf) {
    if (id == 0)
        return 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (idOf(table[i]) == id)
            return static_cast<qint16>(i);
    }
    return 0;
}

} // namespace

qint16 GetAllMatchIndex(const TournamentState& t, qint32 mid) {
    return FirstIndexOf(t.AllMatch, mid, [](const MatchDef& d) { return d.MId; });
}

qint16 GetCurMatchIndex(const TournamentState& t, qint32 cid) {
    return FirstIndexOf(t.CurMatch, cid, [](const MatchRun& r) { return r.CId; });
}

qint16 GetMatchType(const TournamentState& t, qint32 mid) {
    constexpr qint16 kOrdinaryTable = 1;
    for (std::size_t i = 1; i < t.AllMatch.size(); ++i) {
        if (t.AllMatch[i].MId == mid)
            return t.AllMatch[i].mtype;
    }
    return kOrdinaryTable;
}

} // namespace corvana
