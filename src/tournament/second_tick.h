#pragma once

#include "protocol/net_state.h"
#include "state/tournament_state.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// The arithmetic of the tournament's once-a-second tick, apart from the panels it refreshes.
// Ticks are monotonic milliseconds; start texts and nowText are clock texts "hh:mm:ss" compared
// as times of one day.

// The gate and the clock: false while the tick has nothing to do (no run list shown, no server
// time yet, the player not seated, or less than a second since the last advance, unless a server
// reply came since). Otherwise adds the whole seconds since the last advance to ServerTime,
// dropping the rest, notes now as the advance and returns true.
bool AdvanceServerClock(TournamentState& t, bool SessionReady, qint64 now);

// The list panel's clock: ServerTime as "yyyy-mm-dd HH:mm:ss", without any time zone.
QString ServerDateTimeText(qint32 serverTime);

// The ranking refresh lock ends 15500 ms after it was set, whether or not anything shows it;
// true when it ended on this tick.
bool EndRefreshLock(qint64& SortRequestTick, qint64 now);

// Signs up, once per start, for each waiting run not signed up whose start lies within the
// automatic sign-up window (above 0 and at most RemindSeconds seconds ahead).
void AutoSignUp(TournamentState& t, NetState& net, const QString& nowText, qint64 now);

// The countdown seconds of a run by its state and the seconds elapsed since its start: what is
// left before the start or the end, 3 when the server is late to report a change.
qint32 RunLeftSeconds(quint8 CMstate, qint32 elapsed, qint32 duration);

// LeftSeconds of every row of the shown list that has a start and is not a previous start.
void CountDownShownRuns(TournamentState& t, const QString& nowText);

// What the ranking panel's countdown label does on a tick.
struct RankingCountdown {
    enum class Action { Keep, Hide, Show } action = Action::Keep;
    QString text; // for Show: "还有" and the time left
};

// The countdown of the run whose ranking is open (and its LeftSeconds, while it is running).
RankingCountdown CountDownRanking(MatchRun& run, const QString& nowText);

// The two texts of a list row: the time text and the player count.
struct ListRowTexts {
    QString left;
    QString count;
};

// The texts of a shown row; recomputes its LeftSeconds when the row has a start of its own.
ListRowTexts CountDownListRow(MatchRun& row, const QString& nowText);

// The detail card's line for a running row.
QString DetailLeftText(const MatchRun& row);

// The list step asks for the server's clock again 180 s after the last reply, while none is
// outstanding.
bool ServerTimeResyncDue(const TournamentState& t, qint64 now);

} // namespace corvana
