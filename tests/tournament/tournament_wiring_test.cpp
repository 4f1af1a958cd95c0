// The assembled client's start-up step for the tournament front end.
#include "app/feature_wiring.h"
#include "startup/form_load.h"
#include "support/table_fixture.h"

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

    StartupSteps steps;
    WireTournamentStartup(table.app, steps);
    ASSERT_TRUE(steps.initMatchData);
    steps.initMatchData();

    EXPECT_EQ(t.CurMatchNum(), 0);
    EXPECT_FALSE(t.MatchCfgLoaded);
    EXPECT_EQ(t.ServerTime, 0);
    EXPECT_EQ(table.state.match.G_MatchID, 42);
}

} // namespace
} // namespace corvana::test
