// A client on the table window against the table server over loopback: logged in, seated,
// dealt, and answering its calling turn through the pump.
#include "play/calling.h"
#include "protocol/message_catalogue.h"
#include "protocol/session_messages.h"
#include "records/records_windows.h"
#include "support/signal_waiter.h"
#include "support/table_fixture.h"
#include "support/table_server/login_script.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr quint8 kOwnMask = 1;

void Append(test::TableScript& script, test::TableScript more) {
    for (test::ScriptStep& step : more)
        script.push_back(std::move(step));
}

// A client that logs in with a table server on loopback and is seated with the four players,
// after which the server runs more; the pump ticks in PumpUntil.
struct SeatedSession {
    explicit SeatedSession(test::TableScript more) : server(SeatingThen(std::move(more))) {
        listening = server.Listen();
        table.state.net.LoginPacket = *BuildLoginPacket(u"east01", u"token");
        table.state.session.ReloginArmed = true;
        table.ConnectPumped(server.Port());
    }

    static test::TableScript SeatingThen(test::TableScript more) {
        test::TableScript script = test::LoginScript();
        Append(script, test::SeatPlayersScript(kOwnMask, test::FourPlayers()));
        Append(script, std::move(more));
        return script;
    }

    std::string Failures() const { return server.Failures().join(u'\n').toStdString(); }

    test::TableServer server;
    bool listening = false;
    test::TableFixture table{test::kLargeTableScreen};
};

TEST(TableSession, ASeatedClientIsDealtAndAnswersItsCallingTurn) {
    test::TableScript script = test::DealAndCallingScript(kOwnMask, 9);
    script.push_back(test::ExpectStep{{{kTypeByte, MSG_CALL}, {kSeatMaskByte, kOwnMask}, {11, 2}}});
    SeatedSession session(std::move(script));
    ASSERT_TRUE(session.listening);
    test::TableFixture& table = session.table;

    ASSERT_TRUE(table.PumpUntil([&] { return table.state.view.CallPhase; }, 15000))
        << session.Failures();
    EXPECT_TRUE(table.state.session.LoggedIn);
    EXPECT_EQ(table.form.Nid[0].Caption(), QStringLiteral("[新手] 东风"));
    EXPECT_EQ(table.state.seats[0].CardCount, 27);
    EXPECT_EQ(table.state.net.HandId, 9);
    EXPECT_FALSE(table.form.Img_3[0].isHidden());
    EXPECT_FALSE(table.form.Img_3[1].isHidden());

    Img_3_Click(table.ctx, 1);
    ASSERT_TRUE(table.PumpUntil([&] { return session.server.IsFinished(); }));
    EXPECT_TRUE(session.server.Succeeded()) << session.Failures();
}

QByteArray BytesOf(const GamePacket& packet) {
    return {reinterpret_cast<const char*>(packet.data()), kPacketSize};
}

// The server removes the own seat for want of coins and, in the same arrival, sends another
// player's record: the table is left, so that record, already in the receive ring, is never
// handled and seats nobody.
TEST(TableSession, ACoinShortageOfTheOwnSeatLeavesBeforeTheNextBufferedPacket) {
    const GamePacket shortage =
        test::ServerPacket(MSG_TABLE_STATUS).Set("kind", 3).Set("stayMask", 15 - kOwnMask);
    const GamePacket record = test::PlayerInfoPacket(kOwnMask, test::FourPlayers()[2]);
    SeatedSession session({test::SendRawStep{BytesOf(shortage) + BytesOf(record)}});
    ASSERT_TRUE(session.listening);
    test::TableFixture& table = session.table;

    ASSERT_TRUE(table.PumpUntil([&] { return table.otherExit.IsVisible(); }, 15000))
        << session.Failures();
    for (int tick = 0; tick < 20; ++tick)
        table.driver.Advance(Pump::kTickMs);

    EXPECT_FALSE(table.state.net.DataArrived);
    EXPECT_FALSE(table.state.session.LoggedIn);
    for (int seat = 1; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_TRUE(table.state.seats[seat].UserName.isEmpty());
        EXPECT_TRUE(table.form.Nid[seat].Caption().isEmpty());
    }
    const QWidget* score = table.app.records.ScoreIfCreated();
    ASSERT_NE(score, nullptr);
    EXPECT_TRUE(score->isVisible());
}

} // namespace
} // namespace corvana
