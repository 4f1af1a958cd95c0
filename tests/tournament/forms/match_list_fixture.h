#pragma once

#include "support/table_fixture.h"
#include "tournament/forms/match_list_page.h"

#include <gtest/gtest.h>

namespace corvana::test {

// The assembled client's tournament panels prepared, a configuration of two definitions (101
// with three prizes, 102 with one share of the pool) and runs added unbound, as a new run list
// leaves them.
class MatchListFixture : public testing::Test {
protected:
    void SetUp() override {
        table.app.matchView.InitMatchUI();
        MatchDef evening;
        evening.MId = 101;
        evening.MName = QStringLiteral("夜场赛");
        evening.utl = 4;
        evening.ut = 100;
        evening.FeeText = QStringLiteral("免费");
        evening.des = QStringLiteral("每晚九点开赛");
        evening.PrizeTab = {{QStringLiteral("第1名"), QStringLiteral("奖杯"), QString()},
                            {QStringLiteral("第2-3名"), QStringLiteral("奖牌"), QString()},
                            {QStringLiteral("第4-10名"), QStringLiteral("证书"), QString()}};
        t.AllMatch.push_back(evening);
        MatchDef quick;
        quick.MId = 102;
        quick.MName = QStringLiteral("快速赛");
        quick.utl = 8;
        quick.ut = 16;
        quick.PrizeTab = {
            {QStringLiteral("第1名"), QStringLiteral("翡翠奖励×0.3"), QStringLiteral("0.3")}};
        t.AllMatch.push_back(quick);
    }

    MatchRun& AddRun(qint32 cid, const QString& start) {
        MatchRun& run = t.CurMatch.emplace_back();
        run.CId = cid;
        run.StratTime = start;
        run.CurStrDuration = QStringLiteral("1小时");
        return run;
    }

    // count runs of definition 101, starting on the hour from 01:00:00.
    void AddRuns(int count) {
        for (int k = 1; k <= count; ++k)
            AddRun(101, QStringLiteral("%1:00:00").arg(k, 2, 10, QChar(u'0')));
    }

    bool Build(qint16& page) { return InitCurMatchShow(p, t, page); }
    bool Build() {
        qint16 page = 1;
        return Build(page);
    }

    TableFixture table{kLargeTableScreen};
    MatchPanels& p = table.app.matchPanels;
    TournamentState& t = table.state.tournament;
};

} // namespace corvana::test
