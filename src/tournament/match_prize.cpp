#include "tournament/match_prize.h"

#include "platform/leading_number.h"
#include "tournament/match_lookups.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {

namespace {

const QString JadeShareMark = QStringLiteral(u"翡翠奖励×");

void ConvertJadeShare(PrizeColumn& column, qint32 base) {
    // A share from the file can be any size, also more digits than a double holds: it counts as
    // the largest double, so a pool of 0 pays 0 rather than no number at all, and the product
    // stays inside what an integer holds.
    const double share = std::min(LeadingNumber(column.Share), std::numeric_limits<double>::max());
    if (!(share > 0))
        return;
    constexpr double Limit = 9.0e18;
    const double product = std::clamp(static_cast<double>(base) * share, -Limit, Limit);
    const auto amount = static_cast<qint64>(std::trunc(product));
    column.Prize.replace(JadeShareMark + column.Share,
                         QString::number(amount) + QStringLiteral(u"个翡翠"), Qt::CaseInsensitive);
}

} // namespace

bool SetMatchPrize(TournamentState& t, qint32 cid, qint32 pool, const QString& startText) {
    if (cid < 1)
        return false;
    const qint16 index = GetCurMatchIndex(t, cid);
    if (index == 0)
        return false;
    MatchRun& run = t.CurMatch[static_cast<std::size_t>(index)];
    if (!startText.isEmpty() && startText != run.StratTime)
        return false;
    if (run.MatchIndex < 1 || run.MatchIndex > t.AllMatchNum())
        return false;
    run.PrizeTab = t.AllMatch[static_cast<std::size_t>(run.MatchIndex)].PrizeTab;
    const qint32 base = pool != 0 ? pool : qint32{run.PoolBase};
    for (PrizeColumn& column : run.PrizeTab)
        ConvertJadeShare(column, base);
    return true;
}

} // namespace corvana
