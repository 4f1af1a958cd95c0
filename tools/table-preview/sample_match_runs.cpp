/*
 * Fills the tournament state with two definitions and four runs of them, then has the match view
 * show its first list page. Definition and Run set the fields every sample shares, and
 * ShowSampleMatchRuns sets only what differs. After the page is shown, the shown entry at index 3
 * takes the prize table of index 2 and the list is refreshed.
 */
#include "sample_match_runs.h"

#include "app/client_assembly.h"
#include "tournament/forms/match_detail_card.h"

namespace corvana {
namespace {

MatchDef Definition(qint32 mid, const QString& name, const QString& fee) {
    MatchDef def;
    def.MId = mid;
    def.MName = name;
    def.utl = 4;
    def.ut = 100;
    def.FeeText = fee;
    def.des = QStringLiteral("比赛开始后按积分排名，积分相同时先达到者名次靠前。");
    // Each prize row holds a place range, its prize text and a third value, which is empty for the
    // fixed coin prize.
    def.PrizeTab = {
        {QStringLiteral("第1名"), QStringLiteral("翡翠奖励×0.5"), QStringLiteral("0.5")},
        {QStringLiteral("第2-3名"), QStringLiteral("翡翠奖励×0.2"), QStringLiteral("0.2")},
        {QStringLiteral("第4-10名"), QStringLiteral("500金币"), QString()}};
    return def;
}

MatchRun Run(qint32 cid, const QString& start, quint8 state, qint32 left, qint32 signedUp) {
    MatchRun run;
    run.CId = cid;
    run.PoolBase = 1000;
    run.StratTime = start;
    run.CurStrDuration = QStringLiteral("1小时");
    run.CMstate = state;
    run.LeftSeconds = left;
    run.SignCount = signedUp;
    return run;
}

} // namespace

void ShowSampleMatchRuns(ClientAssembly& client) {
    TournamentState& t = client.state.tournament;
    t.AllMatch.push_back(Definition(101, QStringLiteral("夜场积分赛"), QStringLiteral("免费")));
    t.AllMatch.push_back(Definition(102, QStringLiteral("快速赛"), QStringLiteral("2000金币")));
    t.CurMatch.push_back(Run(101, QStringLiteral("21:00:00"), 0, 3725, 18));
    // emplace_back returns a reference to the stored run, so the fields set below change the run
    // in CurMatch itself.
    MatchRun& ended = t.CurMatch.emplace_back(Run(102, QStringLiteral("20:30:00"), 1, 1500, 32));
    ended.CPstate = 1;
    ended.CLastFlg = true;
    ended.LStratTime = ended.LastRankTime = QStringLiteral("19:30:00");
    ended.MyPlace = 2;
    ended.nike = QStringLiteral("西风");
    ended.LFirstPri = QStringLiteral("500个翡翠");
    // Adds two more runs of tournament 101, at 22:00 and 23:00, with no seconds left and nobody
    // signed up.
    for (int hour = 22; hour <= 23; ++hour)
        t.CurMatch.push_back(Run(101, QStringLiteral("%1:00:00").arg(hour), 0, 0, 0));
    if (!client.matchView.ShowFirstListPage())
        return;
    // The previous match took part in a ranking: its prizes are the ones it paid.
    t.CurMatchShow[3].LPrizeTab = t.CurMatchShow[2].PrizeTab;
    // Refreshes after the copy so the changed shown entry is painted again.
    client.matchView.RefreshListKeepingDetail();
}

} // namespace corvana
