// A leave order from the lobby that arrives during the pause after a won trick: the leave owns
// the table from then on, so the play message's handler stops where the pause left it.
#include "protocol/message_catalogue.h"
#include "session/session_fixture.h"
#include "session/trick_won_packet.h"

namespace corvana {
namespace {

using test::WaitUntil;

constexpr quint8 kOwnMask = 4;

using TrickPauseLeave = test::SessionFixture;

TEST_F(TrickPauseLeave, LeavesTheTableClosedWithNoOwnTurnAndNothingSentAfterTheLeave) {
    SitDown();
    qint64 pauseStart = -1;
    waits.DuringNextWait([&] {
        pauseStart = clock.NowMs();
        FromLobby(WM_LOBBY_IDLE);
    });
    server.Append(test::SendStep{test::TrickWonBeforeOwnLead()});
    ASSERT_TRUE(TickUntil([&] { return !waits.HookPending(); })) << "the pause never came";
    Tick(100); // long past the pause and any clock a handler might have started

    EXPECT_GE(clock.NowMs() - pauseStart, 1000) << "the pause ran on the manual clock";
    EXPECT_EQ(LobbyPosts(WM_LOBBY_IDLE), 1);
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_TRUE(form.isMinimized());
    EXPECT_FALSE(state.session.LoggedIn);
    EXPECT_FALSE(state.hand.OwnTurn);
    EXPECT_FALSE(state.view.MayAct);
    EXPECT_FALSE(state.clock.OwnPlayClock);
    EXPECT_FALSE(state.clock.TurnClock);
    EXPECT_EQ(HeldBytes(state.net.sendRing), 0) << "nothing queued for the server";
    ASSERT_FALSE(server.Received().empty());
    const GamePacket& last = server.Received().back();
    EXPECT_EQ(MessageType(last), MSG_SEAT_STATUS);
    EXPECT_EQ(last[kSeatMaskByte], kOwnMask);
    EXPECT_EQ(last[15], 0) << "the leave is the last thing the server got";
}

} // namespace
} // namespace corvana
