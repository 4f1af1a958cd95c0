#pragma once

#include "state/tournament_state.h"

#include <QString>

namespace corvana {

// The three labels under the ranking: own place of the signed-up players ("无排名" without a
// place), own score, and the gap to the leader ("0" for the leader or an empty ranking).
struct RankSummary {
    QString place;
    QString score;
    QString gap;
};

// What a ranking page tells the ranking panel: whether its first page is painted again (rows
// from the first ten places came) or only its page count changes, and the labels.
struct RankPageView {
    bool repaintFirstPage = false;
    int pageCount = 0; // pages of ten rows for the places known; read when not repainting
    RankSummary summary;
};

RankSummary RankSummaryOf(const MatchRun& run);
// Pages of ten rows that hold places 1 to the last the run knows.
int RankPageCount(const MatchRun& run);

} // namespace corvana
