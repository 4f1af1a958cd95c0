#include "tournament/match_button_lines.h"

#include "tournament/time_texts.h"

#include <algorithm>
#include <vector>

namespace corvana {
namespace {

constexpr size_t kIdleLines = 3;
constexpr int kTeaserChars = 7;

const QString& Product() {
    static const QString product = QStringLiteral(" Corvana");
    return product;
}

// Whole minutes, rounded up, of seconds left, counted as at least one second. The seconds come
// from a 32-bit duration and a time of day apart, so they are counted in 64 bits.
qint64 MinutesUp(qint64 seconds) {
    const qint64 left = std::max<qint64>(seconds, 1);
    return (left + 59) / 60;
}

// A signed-up run has its start; should one come without, its minutes count from now.
qint64 SecondsFrom(const QString& later, const QString& earlier) {
    return later.isEmpty() || earlier.isEmpty() ? 0 : ClockTextSeconds(later, earlier);
}

const MatchRun* FirstRun(const TournamentState& t, bool running) {
    for (size_t i = 1; i < t.CurMatch.size(); ++i) {
        const MatchRun& run = t.CurMatch[i];
        if (run.CPstate == 1 && (!running || run.CMstate == 1))
            return &run;
    }
    return nullptr;
}

QString PrizeTeaser(const TournamentState& t) {
    if (t.AllMatchNum() >= 1) {
        const PrizeTable& prizes = t.AllMatch[1].PrizeTab;
        if (!prizes.empty() && !prizes[0].Prize.trimmed().isEmpty())
            return prizes[0].Prize.left(kTeaserChars) + QStringLiteral("...");
    }
    return QStringLiteral(u" 奖励丰富");
}

// Replaces the lines; true when their number (and so the set) changed.
bool Rebuild(std::vector<QString>& lines, std::vector<QString> rebuilt) {
    const bool changed = lines.size() != rebuilt.size();
    lines = std::move(rebuilt);
    return changed;
}

} // namespace

bool BuildMatchBtnCaptions(TournamentState& t, const QString& nowText) {
    std::vector<QString>& lines = t.MatchBtnCaptions;
    if (const MatchRun* run = FirstRun(t, true)) {
        const qint64 toEnd = run->Duration - SecondsFrom(nowText, run->StratTime);
        return Rebuild(
            lines,
            {Product() + QStringLiteral("..."),
             QString::number(run->MyScore, 'g', 15) + QStringLiteral(u"积分"),
             run->MyPlace != 0 ? QStringLiteral(u" 第") + QString::number(run->MyPlace) + u'名'
                               : QStringLiteral(u" 无排名"),
             QStringLiteral(u" 剩") + QString::number(MinutesUp(toEnd)) + QStringLiteral(u"分结束"),
             QStringLiteral(u" 点击查看排名")});
    }
    if (const MatchRun* run = FirstRun(t, false)) {
        const qint64 toStart = SecondsFrom(run->StratTime, nowText);
        return Rebuild(lines, {Product() + u'.',
                               QString::number(run->SignCount) + QStringLiteral(u"人已报名"),
                               QStringLiteral(u" 剩") + QString::number(MinutesUp(toStart)) +
                                   QStringLiteral(u"分开始"),
                               QStringLiteral(u" 点击查看详细")});
    }
    if (lines.size() == kIdleLines)
        return false;
    lines = {Product() + u'.', PrizeTeaser(t), QStringLiteral(u" 点击报名")};
    return true;
}

} // namespace corvana
