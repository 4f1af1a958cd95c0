// A player's leaving that reaches the table while the settlement is received, and what the server
// sends behind it, over loopback into the assembled client: only the rest of the settlement goes
// past the leaving; anything else ends the hold first and the leaving is handled in its place,
// so the next hand dealt behind it stays dealt, and a sheet still to come is still built.
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "session/session_fixture.h"
#include "support/table_server/login_script.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/settlement_records.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr quint8 kOwnMask = 4;
// The between-hands countdown's longest run, and a little more.
constexpr int kCountdownTicks = 16 * 1000 / Pump::kTickMs;

// What the server sends after the hand's first settlement record, before the next deal.
enum class Sent { Record, Leaving, ReadyMark };

struct HoldCase {
    const char* name;
    std::vector<Sent> sent;
    bool sheetBuilt;
    const char* ticker; // what the first ticker line begins with once the next hand is dealt
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class SettlementHold : public test::SessionFixture, public testing::WithParamInterface<HoldCase> {
protected:
    // Logged in at a table of four, a hand dealt.
    void InAHand() {
        SitDown();
        server.Append(test::SendStep{test::LoginReplyPacket()});
        for (test::ScriptStep& step : test::SeatPlayersScript(kOwnMask, players))
            server.Append(std::move(step));
        server.Append(test::SendStep{test::DealPacket(test::SampleDeal(), 11)});
        ASSERT_TRUE(TickUntil([&] { return HeldBytes(state.net.recvRing) == 0 && Dealt(); }))
            << "the first hand was not dealt";
        for (int n = 0; n < 3; ++n)
            ASSERT_TRUE(Seated(players[n].account)) << players[n].account.toStdString();
    }

    bool Seated(const QString& account) const {
        return std::any_of(state.seats.begin(), state.seats.end(),
                           [&](const SeatRecord& seat) { return seat.UserName == account; });
    }

    bool Dealt() const {
        return state.hand.GameRunning && state.seats[0].CardCount == kHandSize &&
               !form.ImgFaPai.isVisible();
    }

    QString FirstTickerLine() const {
        const KitListBox& line = form.Sysmsg[0];
        return line.count() > 0 ? line.item(0)->text() : QString();
    }

    const std::array<test::SeatedPlayer, 4> players = test::FourPlayers();
};

// The first record, the case's packets (the leavings name the players in seat order), then the
// next deal.
TEST_P(SettlementHold, TheLeavingIsHandledInItsPlaceAndTheNextHandStaysDealt) {
    const HoldCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(InAHand());
    const std::array<GamePacket, 4> records = test::SettlementRecords(test::ScoreHand({}));
    size_t record = 0;
    size_t leavings = 0;
    server.Append(test::SendStep{records[record++]});
    for (const Sent sent : c.sent) {
        switch (sent) {
        case Sent::Record:
            server.Append(test::SendStep{records[record++]});
            break;
        case Sent::Leaving:
            server.Append(test::SendStep{
                test::ServerPacket(MSG_PLAYER_LEFT).Set("name", players[leavings++].account)});
            break;
        case Sent::ReadyMark:
            server.Append(test::SendStep{test::ServerPacket(MSG_READY_MARK)
                                             .Set("ready", 1)
                                             .Set("name", players[3].account)});
            break;
        }
    }
    server.Append(test::SendStep{test::DealPacket(test::SampleDeal(), 12)});
    ASSERT_TRUE(TickUntil([&] { return state.net.HandId == 12; })) << "no next deal";
    ASSERT_TRUE(TickUntil([&] { return HeldBytes(state.net.recvRing) == 0; }))
        << "packets left in the ring";

    for (size_t n = 0; n < leavings; ++n)
        EXPECT_FALSE(Seated(players[n].account)) << players[n].account.toStdString() << " seated";
    EXPECT_FALSE(state.hand.SettleHold);
    EXPECT_EQ(state.hand.CurJuNum, c.sheetBuilt ? 1 : 0);
    EXPECT_TRUE(FirstTickerLine().startsWith(QString::fromUtf8(c.ticker)))
        << FirstTickerLine().toStdString();
    // A leaving handled after the deal would set the table back to waiting, and the table would
    // be cleared when the countdown ran out.
    EXPECT_TRUE(state.hand.GameRunning);
    EXPECT_FALSE(state.clock.NextHandClock) << "the between-hands countdown runs in the hand";
    Tick(kCountdownTicks);
    EXPECT_TRUE(Dealt()) << "cards: " << state.seats[0].CardCount;
}

INSTANTIATE_TEST_SUITE_P(
    Session, SettlementHold,
    testing::Values(
        HoldCase{"TheNextDealEndsTheHold", {Sent::Record, Sent::Leaving}, false, "东风退出了游戏"},
        HoldCase{"TheNextDealEndsTheHoldOfTwoLeavings",
                 {Sent::Record, Sent::Leaving, Sent::Leaving},
                 false,
                 "南风退出了游戏"},
        HoldCase{"TheRestOfTheSettlementGoesPastTheLeaving",
                 {Sent::Leaving, Sent::Record, Sent::Record, Sent::Record},
                 true,
                 "东风退出了游戏"},
        HoldCase{"AReadyMarkEndsTheHoldAndTheSheetIsStillBuilt",
                 {Sent::Leaving, Sent::ReadyMark, Sent::Record, Sent::Record, Sent::Record},
                 true,
                 "请点击【继续】按钮继续游戏！"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
