// A player's leaving that reaches the table while the settlement is received, and what the server
// sends behind it, over loopback into the assembled client: only the rest of the settlement goes
// past the leaving; anything else ends the hold first and the leaving is handled in its place,
// so the next hand dealt behind it stays dealt, and a sheet still to come is still built, with
// the seat left empty as when the leaving comes after the sheet.
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "records/forms/score_form.h"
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
enum class Sent { Record, Leaving, ReadyMark, Chat };

struct HoldCase {
    const char* name;
    std::vector<Sent> sent;
    bool sheetBuilt;
    const char* ticker; // what the first ticker line begins with once the next hand is dealt
};

void PrintTo(const HoldCase& c, std::ostream* os) {
    *os << c.name;
}

class SettlementTable : public test::SessionFixture {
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

    // A packet that ends the hold between the records: the last player's ready mark, or his
    // chat line.
    GamePacket Between(Sent sent) const {
        if (sent == Sent::ReadyMark)
            return test::ServerPacket(MSG_READY_MARK)
                .Set("ready", 1)
                .Set("name", players[3].account);
        return test::ServerPacket(MSG_CHAT)
            .Set("seat", players[3].mask)
            .Set("kind", 0)
            .Set("text", players[3].nickname + QStringLiteral("说道： 快点"));
    }

    int SeatOf(const QString& account) const {
        for (int seat = 0; seat < kSeatCount; ++seat)
            if (state.seats[seat].UserName == account)
                return seat;
        return -1;
    }

    const std::array<test::SeatedPlayer, 4> players = test::FourPlayers();
};

class SettlementHold : public SettlementTable, public testing::WithParamInterface<HoldCase> {};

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
        case Sent::Chat:
            server.Append(test::SendStep{Between(sent)});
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
                 "东风退出了游戏"}),
    [](const auto& info) { return std::string(info.param.name); });

// The first player leaves after the settlement's first record; a packet that ends the hold may
// come behind the leaving, then the other three records. Once the sheet is built, his seat is as
// empty as when his leaving comes after the sheet: no coins, no level, the ticker naming him; and
// the sheet counts from the coins he had.
struct BetweenCase {
    const char* name;
    std::vector<Sent> between; // what comes between the leaving and the second record
};

void PrintTo(const BetweenCase& c, std::ostream* os) {
    *os << c.name;
}

class SeatLeftDuringTheSettlement : public SettlementTable,
                                    public testing::WithParamInterface<BetweenCase> {};

TEST_P(SeatLeftDuringTheSettlement, IsEmptyAfterTheSheet) {
    ASSERT_NO_FATAL_FAILURE(InAHand());
    const test::SeatedPlayer& leaver = players[0];
    const int seat = SeatOf(leaver.account);
    ASSERT_GT(seat, 0);
    ASSERT_FALSE(form.Cash[seat].Caption().isEmpty());
    const std::array<GamePacket, 4> records = test::SettlementRecords(test::ScoreHand({}));
    server.Append(test::SendStep{records[0]});
    server.Append(test::SendStep{test::ServerPacket(MSG_PLAYER_LEFT).Set("name", leaver.account)});
    for (const Sent sent : GetParam().between)
        server.Append(test::SendStep{Between(sent)});
    for (size_t record = 1; record < records.size(); ++record)
        server.Append(test::SendStep{records[record]});
    ASSERT_TRUE(TickUntil([&] {
        return state.hand.CurJuNum == 1 && HeldBytes(state.net.recvRing) == 0 &&
               state.seats[seat].UserName.isEmpty();
    })) << "no sheet, or the player is still seated";

    EXPECT_EQ(form.Cash[seat].Caption(), QString()) << "coins on the empty seat";
    EXPECT_EQ(form.Level[seat].Caption(), QString()) << "a level on the empty seat";
    EXPECT_EQ(state.seating.Detail[seat].Coins, 0u);
    EXPECT_TRUE(FirstTickerLine().startsWith(leaver.nickname + QStringLiteral("退出了游戏")))
        << FirstTickerLine().toStdString();
    EXPECT_EQ(form.Sysmsg[1].count(), 0);
    EXPECT_TRUE(
        app.records.Score().Lines(seat).contains(QStringLiteral("   初始：%1").arg(leaver.coins)))
        << app.records.Score().Lines(seat).join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Session, SeatLeftDuringTheSettlement,
                         testing::Values(BetweenCase{"TheLeavingHeldForTheSheet", {}},
                                         BetweenCase{"AReadyMarkEndsTheHold", {Sent::ReadyMark}},
                                         BetweenCase{"AChatLineEndsTheHold", {Sent::Chat}},
                                         BetweenCase{"AReadyMarkAndAChatLine",
                                                     {Sent::ReadyMark, Sent::Chat}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
