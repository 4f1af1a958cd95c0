#include "tournament/rank_page_view.h"

namespace corvana {
namespace {

constexpr int kRowsPerPage = 10;

// Scores are whole numbers kept as doubles; fifteen digits write them out without an exponent.
QString ScoreText(double score) {
    return QString::number(score, 'g', 15);
}

} // namespace

RankSummary RankSummaryOf(const MatchRun& run) {
    const auto last = static_cast<int>(run.RankRows.size()) - 1;
    return {run.MyPlace != 0 ? QStringLiteral("%1/%2").arg(run.MyPlace).arg(run.SignCount)
                             : QStringLiteral("无排名"),
            ScoreText(run.MyScore),
            last > 0 && run.MyPlace != 1 ? ScoreText(run.RankRows[1].RankScore - run.MyScore)
                                         : QStringLiteral("0")};
}

int RankPageCount(const MatchRun& run) {
    const auto last = static_cast<int>(run.RankRows.size()) - 1;
    return last / kRowsPerPage + (last % kRowsPerPage != 0 ? 1 : 0);
}

} // namespace corvana
