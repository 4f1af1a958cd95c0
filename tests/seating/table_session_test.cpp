// A client on the table window against the table server over loopback: logged in, seated,
// dealt, and answering its calling turn through the pump.
#include "play/calling.h"
#include "protocol/message_catalogue.h"
#include "protocol/session_messages.h"
#include "support/signal_waiter.h"
#include "support/table_fixture.h"
#include "support/table_server/login_script.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/table_server.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr quint8 kOwnMask = 1;

void Append(test::TableScript& script, test::TableScript more) {
    for (test::ScriptStep& step : more)
        script.push_back(std::move(step));
}

TEST(TableSession, ASeatedClientIsDealtAndAnswersItsCallingTurn) {
    test::TableScript script = test::LoginScript();
    Append(script, test::SeatPlayersScript(kOwnMask, test::FourPlayers()));
    Append(script, test::DealAndCallingScript(kOwnMask, 9));
    script.push_back(test::ExpectStep{{{kTypeByte, MSG_CALL}, {kSeatMaskByte, kOwnMask}, {11, 2}}});
    test::TableServer server(std::move(script));
    ASSERT_TRUE(server.Listen());

    test::TableFixture table{test::kLargeTableScreen};
    table.state.net.LoginPacket = *BuildLoginPacket(u"east01", u"token");
    table.state.session.ReloginArmed = true;
    table.ConnectPumped(server.Port());

    ASSERT_TRUE(table.PumpUntil([&] { return table.state.view.CallPhase; }, 15000))
        << server.Failures().join(u'\n').toStdString();
    EXPECT_TRUE(table.state.session.LoggedIn);
    EXPECT_EQ(table.form.Nid[0].Caption(), QStringLiteral("[新手] 东风"));
    EXPECT_EQ(table.state.seats[0].CardCount, 27);
    EXPECT_EQ(table.state.net.HandId, 9);
    EXPECT_FALSE(table.form.Img_3[0].isHidden());
    EXPECT_FALSE(table.form.Img_3[1].isHidden());

    Img_3_Click(table.ctx, 1);
    ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }));
    EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
}

} // namespace
} // namespace corvana
