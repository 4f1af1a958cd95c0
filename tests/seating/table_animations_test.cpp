// The start countdown and the seat-shuffle caption as the assembled client runs them: started by
// their server messages, stepped by the window's timers on the clock moved by hand.
#include "protocol/message_catalogue.h"
#include "startup/form_load.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "table/table_animations.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;
using test::TableFixture;

constexpr int kNone = -1;

struct CountdownMoment {
    int atMs;     // since the start message
    int shown;    // the one countdown picture on show, or kNone
    bool running; // StartAnimRunning
};

class StartCountdown : public testing::TestWithParam<QSize> {
protected:
    void Start() { table.Receive(ServerPacket(MSG_START_COUNTDOWN).Set("start", 2)); }

    // Moves the clock to atMs after start and checks the pictures and the flag there.
    void ExpectAt(qint64 start, const CountdownMoment& moment) {
        table.driver.Advance(start + moment.atMs - table.clock.NowMs());
        SCOPED_TRACE(moment.atMs);
        for (int i = 0; i < kStartCountdownPictures; ++i)
            EXPECT_EQ(table.form.Picture_ani[i].isVisible(), i == moment.shown) << i;
        EXPECT_EQ(table.state.table.StartAnimRunning, moment.running);
        EXPECT_EQ(table.form.Timer_ani.Enabled(), moment.running);
    }

    TableFixture table{GetParam()};
};

TEST_P(StartCountdown, ShowsThreePicturesForOneAndAHalfSecondsEachThenNone) {
    const qint64 start = table.clock.NowMs();
    Start();
    for (const CountdownMoment& moment : {CountdownMoment{0, 0, true},
                                          {1499, 0, true},
                                          {1500, 1, true},
                                          {2999, 1, true},
                                          {3000, 2, true},
                                          {4499, 2, true},
                                          {4500, kNone, false},
                                          {9000, kNone, false}})
        ExpectAt(start, moment);
}

TEST_P(StartCountdown, ANewStartMessageBeginsAgainAtTheFirstPicture) {
    Start();
    table.driver.Advance(3000);
    ASSERT_TRUE(table.form.Picture_ani[2].isVisible());
    const qint64 restart = table.clock.NowMs();
    Start();
    ExpectAt(restart, {1500, 1, true});
    ExpectAt(restart, {4500, kNone, false});
}

TEST_P(StartCountdown, APlayerLeavingStopsItAndTheNextStartRunsInFull) {
    Start();
    table.driver.Advance(1500);
    table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", QStringLiteral("nobody")));
    ExpectAt(table.clock.NowMs(), {1500, kNone, false});
    const qint64 restart = table.clock.NowMs();
    Start();
    ExpectAt(restart, {1500, 1, true});
}

INSTANTIATE_TEST_SUITE_P(Scales, StartCountdown,
                         testing::Values(test::kLargeTableScreen, test::kSmallTableScreen));

TEST(ShuffleCaption, TheDotsGrowEveryThreeTenthsOfASecondAndStartAgain) {
    TableFixture table{test::kLargeTableScreen};
    ResetShuffleDisplay(table.form, table.state);
    table.state.seating.WaitStatePending = true;
    const qint64 start = table.clock.NowMs();
    table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 0).Set("now", 1));
    ASSERT_TRUE(table.form.LblShuffle.isVisible());
    // The start shows two dots and the first tick shows them again.
    const std::pair<int, int> moments[] = {{0, 2},   {299, 2},  {300, 2},  {600, 3},
                                           {900, 4}, {1200, 5}, {1500, 2}, {1800, 3}};
    for (const auto& [atMs, dots] : moments) {
        table.driver.Advance(start + atMs - table.clock.NowMs());
        const QString caption = table.form.LblShuffle.Caption();
        EXPECT_TRUE(caption.startsWith(QStringLiteral("正在随机换座中"))) << atMs;
        EXPECT_EQ(caption.count(QLatin1Char('.')), dots) << atMs;
    }
}

} // namespace
} // namespace corvana
