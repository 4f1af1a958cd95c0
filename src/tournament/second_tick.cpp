/*
 * Holds the steps of the once-a-second tournament tick. They advance the server clock, end the
 * ranking refresh lock, sign up automatically, count down the runs and decide when to ask for the
 * server time again. Countdowns compare the clock texts of StratTime and nowText through
 * ClockTextSeconds. That function throws HandlerFault on a text that is not "hh:mm:ss", so those
 * texts must have that form.
 */
#include "tournament/second_tick.h"

#include "tournament/match_requests.h"
#include "tournament/time_texts.h"

#include <QDateTime>

namespace corvana {
namespace {

constexpr qint64 kAdvanceMs = 1000;
constexpr qint64 kRefreshLockMs = 15499; // the lock ends once more than this has passed
constexpr qint64 kResyncMs = 180000;

bool Counted(const MatchRun& run) {
    return !run.StratTime.isEmpty() && !run.CLastFlg;
}

QString CountText(const MatchRun& run) {
    return QString::number(run.SignCount) + QStringLiteral(u"人已报名");
}

} // namespace

bool AdvanceServerClock(TournamentState& t, bool SessionReady, qint64 now) {
    if (!t.MatchListReady || t.ServerTime == 0 || t.ServerTimeTick == 0 || !SessionReady)
        return false;
    const qint64 since = now - t.ServerTimeStepTick;
    // While the step tick still equals the tick of the last server reply, the one-second wait is
    // skipped and the clock advances at once.
    if (t.ServerTimeStepTick != t.ServerTimeTick && since < kAdvanceMs)
        return false;
    // Integer division drops the rest, and the step tick moves to now. For example, 2500 ms adds 2
    // s, and the 500 ms are not carried to the next advance.
    t.ServerTime = static_cast<qint32>(t.ServerTime + since / kAdvanceMs);
    t.ServerTimeStepTick = now;
    return true;
}

QString ServerDateTimeText(qint32 serverTime) {
    return QDateTime::fromSecsSinceEpoch(serverTime, Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool EndRefreshLock(qint64& SortRequestTick, qint64 now) {
    if (SortRequestTick <= 0 || now - SortRequestTick <= kRefreshLockMs)
        return false;
    SortRequestTick = 0;
    return true;
}

void AutoSignUp(TournamentState& t, NetState& net, const QString& nowText, qint64 now) {
    if (t.RemindSeconds <= 0)
        return;
    // Index 0 of CurMatch is never treated as a run.
    for (size_t i = 1; i < t.CurMatch.size(); ++i) {
        MatchRun& run = t.CurMatch[i];
        // Only runs with both states 0, not yet signed up and with a start are considered. Setting
        // SignTick below keeps a run from being signed up twice.
        if (run.CPstate != 0 || run.CMstate != 0 || run.SignTick != 0 || run.StratTime.isEmpty())
            continue;
        // The time is start minus now. For example, a start of 20:00:00 at 19:58:00 gives 120,
        // which signs up when RemindSeconds is 120 or more.
        const qint32 ahead = ClockTextSeconds(run.StratTime, nowText);
        if (ahead > 0 && ahead <= t.RemindSeconds) {
            SignUpMatch(net, run.CId);
            run.SignTick = now;
        }
    }
}

qint32 RunLeftSeconds(quint8 CMstate, qint32 elapsed, qint32 duration) {
    constexpr qint32 kLate = 3;
    switch (CMstate) {
    case 0:
        // When waiting, elapsed -30 gives 30 seconds to the start. Elapsed 5 means the start
        // passed without a state change, so it gives 3.
        return elapsed < 0 ? -elapsed : elapsed == 0 ? 0 : kLate;
    case 1:
        // With duration 600, elapsed 100 gives 500. Elapsed 700 or a negative elapsed gives 3.
        return elapsed < 0 || elapsed > duration ? kLate : duration - elapsed;
    default:
        if (elapsed < 0)
            return -elapsed;
        // In any other state, elapsed 700 with duration 600 gives 100, the seconds since the end.
        return elapsed <= duration ? duration - elapsed : elapsed - duration;
    }
}

void CountDownShownRuns(TournamentState& t, const QString& nowText) {
    for (size_t r = 1; r < t.CurMatchShow.size(); ++r) {
        MatchRun& row = t.CurMatchShow[r];
        if (Counted(row))
            row.LeftSeconds =
                RunLeftSeconds(row.CMstate, ClockTextSeconds(nowText, row.StratTime), row.Duration);
    }
}

RankingCountdown CountDownRanking(MatchRun& run, const QString& nowText) {
    using Action = RankingCountdown::Action;
    // A run that has only a last ranking time, no start of its own and the previous-start flag
    // gets its countdown hidden.
    if (!run.LastRankTime.isEmpty() && run.StratTime.isEmpty() && run.CLastFlg)
        return {Action::Hide, {}};
    if (run.StratTime.isEmpty() || run.CMstate != 1)
        return {};
    const qint32 elapsed = ClockTextSeconds(nowText, run.StratTime);
    if (elapsed < 0 || elapsed > run.Duration)
        return {Action::Hide, {}};
    // The floor of 1 keeps the label from reading zero on the last second of the run.
    run.LeftSeconds = std::max(run.Duration - elapsed, 1);
    return {Action::Show, QStringLiteral(u"还有") + TimeNumToStr(run.LeftSeconds, false)};
}

ListRowTexts CountDownListRow(MatchRun& row, const QString& nowText) {
    row.LeftSeconds =
        RunLeftSeconds(row.CMstate, ClockTextSeconds(nowText, row.StratTime), row.Duration);
    const QString left = TimeNumToStr(row.LeftSeconds, false);
    switch (row.CMstate) {
    case 0:
        return {QStringLiteral(u"距离开赛时间：") + left, CountText(row)};
    case 1:
        return {QStringLiteral(u"距离结束时间：") + left, CountText(row)};
    case 2:
        // State 2 counts toward a start again but shows no player count.
        return {QStringLiteral(u"距离开赛时间：") + left, {}};
    default:
        return {};
    }
}

QString DetailLeftText(const MatchRun& row) {
    return QStringLiteral(u"剩余时间：") + TimeNumToStr(row.LeftSeconds, false);
}

bool ServerTimeResyncDue(const TournamentState& t, qint64 now) {
    // A resync is due only when more than 180000 ms have passed since the last reply and no
    // request is outstanding.
    return now - t.ServerTimeTick > kResyncMs && t.ServerTimeReqTick == 0;
}

} // namespace corvana
