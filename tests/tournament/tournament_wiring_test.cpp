// The assembled client's start-up step for the tournament front end.
#include "protocol/server_notice_message.h"
#include "startup/form_load.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana::test {
namespace {

TEST(TournamentWiring, TheStartUpStepForgetsAnEarlierSessionsTournament) {
    TableFixture table{kLargeTableScreen};
    TournamentState& t = table.state.tournament;
    t.CurMatch.emplace_back();
    t.MatchCfgLoaded = true;
    t.ServerTime = 1700000000;
    table.state.match.G_MatchID = 42;

    table.app.startup.initMatchData();

    EXPECT_EQ(t.CurMatchNum(), 0);
    EXPECT_FALSE(t.MatchCfgLoaded);
    EXPECT_EQ(t.ServerTime, 0);
    EXPECT_EQ(table.state.match.G_MatchID, 42);
}

// The server's marquee lines reach the table's marquee: the plain line, a notice's coloured line
// (only the part after its second "XX") and the champion's announcement.
TEST(TournamentWiring, TheServersMarqueeLinesScrollOnTheTable) {
    TableFixture table{kLargeTableScreen};
    moveWord& marquee = table.app.matchPanels.moveWord1;
    table.Receive(ServerPacket(MSG_MARQUEE).Set("text", QStringLiteral("今晚八点积分赛开赛")));
    table.Receive(ServerPacket(MSG_SERVER_NOTICE)
                      .Set("mode", kNoticeColouredMarquee)
                      .Set("red", 255)
                      .Set("text", QStringLiteral("系统XX公告XX恭喜玩家中奖")));
    table.app.matchView.AddMarqueeLine(QStringLiteral("下一场比赛开始接受报名"));
    // The lines scroll one after another as the marquee's timer steps.
    std::vector<QString> shown;
    while (shown.size() < 3) {
        table.driver.Advance(100);
        if (!marquee.ShownText().isEmpty() &&
            (shown.empty() || shown.back() != marquee.ShownText()))
            shown.push_back(marquee.ShownText());
        ASSERT_LT(table.clock.NowMs(), 600000) << "the marquee does not move on";
    }
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("今晚八点积分赛开赛"),
                                           QStringLiteral("恭喜玩家中奖"),
                                           QStringLiteral("下一场比赛开始接受报名")}));
}

} // namespace
} // namespace corvana::test
