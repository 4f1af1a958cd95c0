/*
 * Puts one running match of 25 ranked players into the tournament state and paints its first
 * ranking page. It then clicks the down-page control until the requested page is reached.
 */
#include "sample_match_ranking.h"

#include "app/client_assembly.h"

namespace corvana {

void ShowSampleMatchRanking(ClientAssembly& preview, int page) {
    TournamentState& t = preview.state.tournament;
    MatchRun run;
    run.CId = 3;
    run.CMstate = 1;
    run.StratTime = QStringLiteral("20:00:00");
    run.SignCount = 25;
    // Scores fall by 97 per place, so place 1 has 2903 and place 25 has 575.
    for (int place = 1; place <= 25; ++place)
        run.RankRows.push_back(
            {QStringLiteral("玩家%1号").arg(place, 2, 10, QLatin1Char('0')), 3000 - place * 97});
    run.MyPlace = 4;
    run.MyScore = run.RankRows[4].RankScore;
    t.CurMatch.push_back(run);
    preview.matchView.SetRankingRun(run.CId);
    preview.matchView.ShowRankPage(run, {true, 0, RankSummaryOf(run)});
    // Page 1 needs no click and page 3 takes two; a page of 1 or less clicks nothing.
    for (int k = 1; k < page; ++k)
        preview.matchControls.ImgDownpage_Click(1);
}

} // namespace corvana
