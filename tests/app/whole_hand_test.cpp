// The program as the lobby starts it, against the table server's playing mode: nobody touches
// the client, so every call and play is the turn clock's, the between-hands clock says "ready"
// for the next hand, and the server judges each packet. Nobody presses 开始 either, which has no
// clock before the first hand: the server deals that hand at the login.
#include "client_run.h"
#include "rules/settle/hand_record.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kTwoHandsMs = 300000;

// Whether hand n of the stored history reads back whole.
bool StoredWhole(const HandHistory& history, int hand, SheetLists& lists) {
    const HandMarkTable noMarks{};
    return history.LoadHandRecord(hand, lists, noMarks, hand).has_value();
}

TEST(WholeHands, TheClockPlaysTwoHandsTheServerAcceptsAndTheHistoryKeepsThem) {
    ClientRun run;
    ASSERT_EQ(run.Start({QStringLiteral("--play"), QStringLiteral("--deal-at-login"),
                         QStringLiteral("--seat=4"), QStringLiteral("--turn-seconds=1"),
                         QStringLiteral("--delay=0"), QStringLiteral("--seed=38"),
                         QStringLiteral("--hands=2")}),
              QString());
    const bool finished = run.WaitForServer(kTwoHandsMs);
    // The server ends with its last message sent; the client stores the hand once it is read.
    const HandHistory history(run.DataFile(QStringLiteral("info.qx")));
    SheetLists second;
    const bool stored = QTest::qWaitFor([&] { return StoredWhole(history, 2, second); }, 10000);
    const QByteArray client = run.StopLobby();
    ASSERT_TRUE(finished) << "the hands did not end; client said:\n" << client.toStdString();
    const QByteArray server = run.ServerOutput();
    EXPECT_EQ(run.ServerExitCode(), 0) << server.toStdString();
    EXPECT_TRUE(server.contains("hand 1 over\n")) << server.toStdString();
    EXPECT_TRUE(server.contains("hand over, 0 refused")) << server.toStdString();
    EXPECT_FALSE(client.contains("stopped")) << client.toStdString();

    EXPECT_TRUE(stored) << "the second hand was not stored";
    SheetLists first;
    EXPECT_TRUE(StoredWhole(history, 1, first));
    for (const SheetLists* lists : {&first, &second}) {
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_TRUE((*lists)[4 + seat].join(u'\n').contains(QStringLiteral("最终分")));
    }
    SheetLists third;
    EXPECT_FALSE(StoredWhole(history, 3, third)) << "a third hand was stored";
    EXPECT_TRUE(third[0].isEmpty());
}

} // namespace
} // namespace corvana::test
