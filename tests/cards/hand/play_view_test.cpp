/*
 * Tests of the own hand's play at the large table. The fixture deals the sample hand with seat 0
 * as the own seat and hooks a notice window into the context. Each case then drives card clicks,
 * operation buttons or received play packets, and checks the raised cards, the send ring, the card
 * count, the table row and the turn flags. Played builds a play message byte by byte, so echoes of
 * the own plays and other seats' plays can be fed in through Receive.
 */
#include "cards/hand/card_input.h"
#include "cards/hand/own_cards.h"
#include "cards/hand/own_play_view.h"
#include "cards/rules/pai_type.h"
#include "net/protocol/message_catalogue.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "table/chu_pai.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Seat masks as they appear in a play message's actor and next bytes. Seat 0 is given kOwnMask, so
// a message naming kOwnMask concerns the own hand, while kTopMask stands for another seat.
constexpr quint8 kOwnMask = 2;
constexpr quint8 kTopMask = 8;
// Button code for a left click on a card image. The lead case passes 2 instead, and that sends the
// raised card.
constexpr qint16 kLeft = 1;

// A dealt hand at the large table, logged in, with the notice window the program has.
class PlayView : public testing::Test {
protected:
    // Seat 0 gets the own mask before the deal packet is received. The session is then marked
    // ready and the notice window is hooked into the context, and the illegal-play case checks
    // that window for visibility.
    PlayView() {
        table.state.seats[0].SeatMask = kOwnMask;
        table.Receive(test::DealPacket(test::SampleDeal(), 77));
        table.state.session.SessionReady = true;
        table.ctx.chuPai = &notice;
    }

    SeatRecord& Own() { return table.state.seats[0]; }
    // Maps an entry of the own card list to the index of its card image, which clicks and
    // cardImage0 are keyed by.
    int Ind(int entry) { return Own().Cards[static_cast<size_t>(entry)].Ind; }
    void Click(int entry) { cardImage0_MouseDown(table.ctx, Ind(entry), kLeft); }
    // Whole packets waiting in the send ring: the held bytes divided by the fixed packet size.
    int Queued() { return HeldBytes(table.state.net.sendRing) / kPacketSize; }

    // A play message from the seat of actor naming next, with the cards given.
    GamePacket Played(quint8 actor, quint8 next, quint8 kind, std::vector<CardCode> cards) {
        // Every byte not set here stays zero. The layout is 6 actor, 11 next seat, 15 kind, 17
        // card count and 18 the pattern type, and from 20 each card is a little-endian 32-bit
        // value, four bytes apart.
        GamePacket packet{};
        packet[kTypeByte] = MSG_PLAYED;
        packet[6] = actor;
        // The pass case expects this same 5 back in the token byte of its own packet.
        packet[7] = 5;
        packet[11] = next;
        packet[15] = kind;
        packet[17] = static_cast<quint8>(cards.size());
        // A message with no cards gets pattern 0, so GetPaiType is only ever called with cards.
        packet[18] = cards.empty() ? 0 : static_cast<quint8>(GetPaiType(cards));
        for (size_t c = 0; c < cards.size(); ++c)
            WriteI32Le(packet, 20 + 4 * static_cast<int>(c), cards[c]);
        return packet;
    }

    // Members are built in declaration order, so the table exists before the notice is made on its
    // form; the constructor body runs after both.
    test::TableFixture table{test::kLargeTableScreen};
    ChuPai notice{&table.form};
};

// A raise lifts the image by a fifth of its height: a card 100 high resting at 300 moves to 280. A
// second click on the same card puts it back at exactly 300.
TEST_F(PlayView, LeftClicksRaiseAndLowerThroughTheOneFlag) {
    const double rest = table.form.cardImage0[Ind(3)].Top();
    Click(3);
    EXPECT_EQ(RaisedOwnCards(table.state).size(), 1u);
    EXPECT_DOUBLE_EQ(table.form.cardImage0[Ind(3)].Top(),
                     rest - table.form.cardImage0[Ind(3)].Height() / 5);
    Click(3);
    EXPECT_TRUE(RaisedOwnCards(table.state).empty());
    EXPECT_DOUBLE_EQ(table.form.cardImage0[Ind(3)].Top(), rest);
}

// The last play is a pair of 14s, each coded as face times 256 plus suit, and one raised card
// cannot follow it. Operation 0 therefore only shows the notice: nothing is queued, all 27 cards
// stay, the selection stays raised and the turn stays open.
TEST_F(PlayView, AnIllegalPlayShowsTheNoticeAndSendsNothing) {
    table.state.hand.OwnTurn = true;
    table.state.hand.LastPlayType = pai::kPair;
    table.state.hand.LastPlayCount = 2;
    table.state.hand.LastPlayCards[0] = 14 * 256 + kHearts;
    table.state.hand.LastPlayCards[1] = 14 * 256 + kClubs;
    Click(0);
    Operation_Click(table.ctx, 0);
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Own().CardCount, 27);
    EXPECT_EQ(RaisedOwnCards(table.state).size(), 1u) << "the selection stays raised";
    EXPECT_TRUE(table.state.hand.OwnTurn);
}

// A running turn clock is not a turn. With OwnTurn unset, playing leaves the queue, the hand, the
// raised card, the clock flag and ownPKCount all unchanged.
TEST_F(PlayView, OutsideTheOwnTurnNothingMovesAndNothingIsSent) {
    table.state.clock.TurnClock = true;
    Click(0);
    PlaySelectedCards(table.ctx);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(Own().CardCount, 27);
    EXPECT_EQ(RaisedOwnCards(table.state).size(), 1u);
    EXPECT_TRUE(table.state.clock.TurnClock);
    EXPECT_EQ(table.state.hand.ownPKCount, 0);
}

// The raised card is sent by a mouse-down with button 2 on that card. The hand drops from 27 to 26
// while BackupCount keeps 27, and table row 0 holds the image index in slot 0 and the count 1 in
// slot 27. OwnTurn is cleared, so the next PlaySelectedCards sends nothing.
TEST_F(PlayView, ALegalLeadGoesOutOnceAndLeavesTheHand) {
    table.state.hand.OwnTurn = true;
    table.state.view.MayAct = true;
    const CardSlot played = Own().Cards[0];
    Click(0);
    cardImage0_MouseDown(table.ctx, played.Ind, 2);
    ASSERT_EQ(Queued(), 1);
    const GamePacket packet = TakePacket(table.state.net.sendRing);
    EXPECT_EQ(packet[kTypeByte], MSG_PLAY);
    EXPECT_EQ(packet[17], 1);
    EXPECT_EQ(packet[20], CardId(played.Value));
    EXPECT_EQ(Own().CardCount, 26);
    EXPECT_EQ(Own().BackupCount, 27);
    EXPECT_EQ(table.state.view.TableCards[0][27], 1);
    EXPECT_EQ(table.state.view.TableCards[0][0], played.Ind);
    EXPECT_FALSE(table.state.hand.OwnTurn);
    EXPECT_EQ(table.state.hand.ownPKCount, 1);
    PlaySelectedCards(table.ctx);
    EXPECT_EQ(Queued(), 0) << "a second call sends nothing";
}

// The loop first makes sure the hand lacks the small joker of diamonds, comparing the low 16 bits
// of each card. An echo of that card must then leave the count, the raised set, the table row and
// ownPKValue of -1 as they were.
TEST_F(PlayView, AnEchoOfACardTheHandLacksMovesNothing) {
    const CardCode absent = MakeCardCode(kFaceSmallJoker, kDiamonds);
    for (int i = 0; i < 27; ++i)
        ASSERT_NE(Own().Cards[i].Value & 0xFFFF, absent & 0xFFFF) << "sample hand changed";
    table.Receive(Played(kOwnMask, kTopMask, 0, {absent}));
    EXPECT_EQ(Own().CardCount, 27);
    EXPECT_TRUE(RaisedOwnCards(table.state).empty());
    EXPECT_EQ(table.state.view.TableCards[0][27], 0);
    EXPECT_EQ(table.state.hand.ownPKValue, -1);
}

// An echo for the own seat moves the matching card out even though nothing was sent from here: 27
// becomes 26 and its image index goes to the table row.
TEST_F(PlayView, AnEchoOfACardNotSentMovesItToTheTable) {
    const CardSlot echoed = Own().Cards[5];
    table.Receive(Played(kOwnMask, kTopMask, 0, {echoed.Value}));
    EXPECT_EQ(Own().CardCount, 26);
    EXPECT_EQ(table.state.view.TableCards[0][27], 1);
    EXPECT_EQ(table.state.view.TableCards[0][0], echoed.Ind);
}

// The 300 ms timer can only fire while Receive is still running if Receive waits in the event
// loop. It records false, so the turn was still closed during the pause. Once Receive returns, the
// turn is open, acting is allowed, there is no clock and the last play type is back to 0.
TEST_F(PlayView, AWonTrickOpensTheOwnTurnOnlyAfterThePause) {
    bool ownTurnDuringPause = true;
    QTimer::singleShot(300, [&] { ownTurnDuringPause = table.state.hand.OwnTurn; });
    table.Receive(Played(kTopMask, kOwnMask, 10, {MakeCardCode(15, kSpades, 90)}));
    EXPECT_FALSE(ownTurnDuringPause);
    EXPECT_TRUE(table.state.hand.OwnTurn);
    EXPECT_TRUE(table.state.view.MayAct);
    EXPECT_FALSE(table.state.clock.TurnClock) << "no clock after a won trick";
    EXPECT_EQ(table.state.hand.LastPlayType, 0);
}

// Another seat leads with kind 0 and names the own seat next, which opens the turn and shows
// Operation[2]. With card 2 raised, pass queues one packet with 1 at byte 15 and 5 in the token
// byte, lowers the card and hides Operation[0].
TEST_F(PlayView, APassWhileFollowingGoesOutAndLowersTheCards) {
    table.Receive(Played(kTopMask, kOwnMask, 0, {MakeCardCode(15, kSpades, 90)}));
    ASSERT_TRUE(table.state.hand.OwnTurn);
    ASSERT_TRUE(table.form.Operation[2].isVisible());
    Click(2);
    Operation_Click(table.ctx, 2);
    ASSERT_EQ(Queued(), 1);
    const GamePacket pass = TakePacket(table.state.net.sendRing);
    EXPECT_EQ(pass[15], 1);
    EXPECT_EQ(pass[7], 5) << "the turn token goes back";
    EXPECT_TRUE(RaisedOwnCards(table.state).empty());
    EXPECT_FALSE(table.form.Operation[0].isVisible());
}

} // namespace
} // namespace corvana
