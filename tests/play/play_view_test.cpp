/*
 * Tests the own play view on a dealt hand at the large table. Cards and action buttons are clicked
 * either through handlers or as real presses on the window's Pic1, play and pass packets land in
 * the send ring, and MSG_PLAYED packets built by Played move cards on and off the table.
 * PlayView's constructor sets the own mask, receives a deal with hand id 77, marks the session
 * ready and points ctx.chuPai at the notice window it owns. notice is declared after table because
 * it is built on table.form, which must already exist.
 */
#include "play/card_input.h"
#include "play/own_cards.h"
#include "play/own_play_view.h"
#include "protocol/message_catalogue.h"
#include "rules/pai_type.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "table/chu_pai.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Seat masks of the own and top seats in play messages.
constexpr quint8 kOwnMask = 2;
constexpr quint8 kTopMask = 8;
// The button code passed to cardImage0_MouseDown for a left click; the lead test passes 2 for the
// right button. Inside CardsOffTheTable a local seat mask of the same name hides it.
constexpr qint16 kLeft = 1;

// A dealt hand at the large table, logged in, with the notice window the program has.
class PlayView : public testing::Test {
protected:
    PlayView() {
        table.state.seats[0].SeatMask = kOwnMask;
        table.Receive(test::DealPacket(test::SampleDeal(), 77));
        table.state.session.SessionReady = true;
        table.ctx.chuPai = &notice;
    }

    // Seat 0 is the own seat, so the hand and its picture indices are read from there.
    SeatRecord& Own() { return table.state.seats[0]; }
    // A left click on the window where an action button shows.
    void ClickButton(int i) {
        ImageControl& button = table.form.Operation[i];
        ASSERT_TRUE(button.isVisible()) << i;
        // The press goes to Pic1 at the button's centre, so it takes the window's own routing
        // instead of calling Operation_Click.
        test::ClickAt(table.form.Pic1, test::CentreOf(table.form.Pic1, button), Qt::LeftButton);
    }
    // A left click on the window on the visible left edge of the own card at entry.
    void ClickCard(int entry) {
        ImageControl& card = table.form.cardImage0[Ind(entry)];
        // Two pixels in from the left edge at mid height, because overlapped cards show only their
        // left edge. childAt confirms the point hits this card and not a neighbour.
        const QPoint at = card.mapTo(&table.form.Pic1, QPoint(2, card.height() / 2));
        ASSERT_EQ(table.form.Pic1.childAt(at), &card);
        test::ClickAt(table.form.Pic1, at, Qt::LeftButton);
    }
    int EntryOfFace(int face) {
        for (int k = 0; k < Own().CardCount; ++k)
            if (CardFace(Own().Cards[static_cast<size_t>(k)].Value) == face)
                return k;
        // -1 when no entry has the face; callers assert on it before use.
        return -1;
    }
    // The hand's cards as the window shows them, left to right.
    std::vector<CardCode> ShownOrder() {
        // Sorts a copy of the hand by each picture's Left, so the result is the visible order
        // whatever order Cards holds.
        std::vector<CardSlot> cards(Own().Cards.begin(), Own().Cards.begin() + Own().CardCount);
        std::ranges::sort(cards, {}, [&](const CardSlot& card) {
            return table.form.cardImage0[card.Ind].Left();
        });
        std::vector<CardCode> values;
        for (const CardSlot& card : cards)
            values.push_back(card.Value);
        return values;
    }
    // Hand entries and picture indices differ after sorting, so each helper maps an entry to its
    // Ind before touching a picture or handler.
    int Ind(int entry) { return Own().Cards[static_cast<size_t>(entry)].Ind; }
    void Click(int entry) { cardImage0_MouseDown(table.ctx, Ind(entry), kLeft); }
    // Counts only whole packets held in the ring.
    int Queued() { return HeldBytes(table.state.net.sendRing) / kPacketSize; }

    // A play message from the seat of actor naming next, with the cards given.
    GamePacket Played(quint8 actor, quint8 next, quint8 kind, std::vector<CardCode> cards) {
        // Layout: type byte, actor at 6, 5 at 7, next seat at 11, kind at 15, card count at 17 and
        // the GetPaiType result at 18 (0 when empty). The cards follow little-endian in four-byte
        // steps from byte 20, unlike the big-endian card in call packets.
        GamePacket packet{};
        packet[kTypeByte] = MSG_PLAYED;
        packet[6] = actor;
        packet[7] = 5;
        packet[11] = next;
        packet[15] = kind;
        packet[17] = static_cast<quint8>(cards.size());
        packet[18] = cards.empty() ? 0 : static_cast<quint8>(GetPaiType(cards));
        for (size_t c = 0; c < cards.size(); ++c)
            WriteI32Le(packet, 20 + 4 * static_cast<int>(c), cards[c]);
        return packet;
    }

    test::TableFixture table{test::kLargeTableScreen};
    ChuPai notice{&table.form};
};

// A left click raises the card by a fifth of its height, and a second click on the same card
// lowers it back to rest.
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

// The last play is a pair of face 14, each written as 14 * 256 plus its suit. One raised card
// cannot follow it, so play shows the notice and keeps both the card raised and the turn open.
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

// With OwnTurn false, PlaySelectedCards changes nothing: no packet is queued, the card stays
// raised, TurnClock stays on and ownPKCount stays 0.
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

TEST_F(PlayView, ALegalLeadGoesOutOnceAndLeavesTheHand) {
    table.state.hand.OwnTurn = true;
    table.state.view.MayAct = true;
    const CardSlot played = Own().Cards[0];
    Click(0);
    // Button code 2 on the raised card plays it. The packet names the card at byte 20 by CardId.
    cardImage0_MouseDown(table.ctx, played.Ind, 2);
    ASSERT_EQ(Queued(), 1);
    const GamePacket packet = TakePacket(table.state.net.sendRing);
    EXPECT_EQ(packet[kTypeByte], MSG_PLAY);
    EXPECT_EQ(packet[17], 1);
    EXPECT_EQ(packet[20], CardId(played.Value));
    EXPECT_EQ(Own().CardCount, 26);
    // The card leaves Cards but stays in Backup. TableCards[0] holds the count at index 27 and the
    // picture indices from index 0.
    EXPECT_EQ(Own().BackupCount, 27);
    EXPECT_EQ(table.state.view.TableCards[0][27], 1);
    EXPECT_EQ(table.state.view.TableCards[0][0], played.Ind);
    EXPECT_FALSE(table.state.hand.OwnTurn);
    EXPECT_EQ(table.state.hand.ownPKCount, 1);
    // OwnTurn is now false, so this repeat is ignored.
    PlaySelectedCards(table.ctx);
    EXPECT_EQ(Queued(), 0) << "a second call sends nothing";
}

TEST_F(PlayView, AnEchoOfACardTheHandLacksMovesNothing) {
    const CardCode absent = MakeCardCode(kFaceSmallJoker, kDiamonds);
    for (int i = 0; i < 27; ++i)
        ASSERT_NE(Own().Cards[i].Value & 0xFFFF, absent & 0xFFFF) << "sample hand changed";
    // An own-mask echo naming a card not in hand places nothing, and ownPKValue stays -1.
    table.Receive(Played(kOwnMask, kTopMask, 0, {absent}));
    EXPECT_EQ(Own().CardCount, 27);
    EXPECT_TRUE(RaisedOwnCards(table.state).empty());
    EXPECT_EQ(table.state.view.TableCards[0][27], 0);
    EXPECT_EQ(table.state.hand.ownPKValue, -1);
}

TEST_F(PlayView, AnEchoOfACardNotSentMovesItToTheTable) {
    const CardSlot echoed = Own().Cards[5];
    // The card was never sent by a play, yet the echo still moves it from the hand onto
    // TableCards[0].
    table.Receive(Played(kOwnMask, kTopMask, 0, {echoed.Value}));
    EXPECT_EQ(Own().CardCount, 26);
    EXPECT_EQ(table.state.view.TableCards[0][27], 1);
    EXPECT_EQ(table.state.view.TableCards[0][0], echoed.Ind);
}

TEST_F(PlayView, AWonTrickOpensTheOwnTurnOnlyAfterThePause) {
    bool ownTurnDuringPause = true;
    // The hook records OwnTurn during the handler's wait, which must still be false then.
    table.waits.DuringNextWait([&] { ownTurnDuringPause = table.state.hand.OwnTurn; });
    const qint64 start = table.clock.NowMs();
    table.Receive(Played(kTopMask, kOwnMask, 10, {MakeCardCode(15, kSpades, 90)}));
    EXPECT_FALSE(table.waits.HookPending());
    EXPECT_FALSE(ownTurnDuringPause);
    // The pause is 1000 ms of fixture clock. After it the turn opens without a turn clock, and
    // LastPlayType is cleared so any lead is allowed.
    EXPECT_EQ(table.clock.NowMs() - start, 1000);
    EXPECT_TRUE(table.state.hand.OwnTurn);
    EXPECT_TRUE(table.state.view.MayAct);
    EXPECT_FALSE(table.state.clock.TurnClock) << "no clock after a won trick";
    EXPECT_EQ(table.state.hand.LastPlayType, 0);
}

// The pass button on the window sends one pass and takes the own buttons away.
TEST_F(PlayView, APassWhileFollowingGoesOutAndLowersTheCards) {
    // Kind 0 from the top seat naming the own mask opens a following turn, which shows the pass
    // button.
    table.Receive(Played(kTopMask, kOwnMask, 0, {MakeCardCode(15, kSpades, 90)}));
    ASSERT_TRUE(table.state.hand.OwnTurn);
    Click(2);
    ClickButton(2);
    ASSERT_EQ(Queued(), 1);
    const GamePacket pass = TakePacket(table.state.net.sendRing);
    EXPECT_EQ(pass[kTypeByte], MSG_PLAY);
    EXPECT_EQ(pass[6], kOwnMask);
    // Kind 1 at byte 15 marks a pass; the play tests below expect 2 there.
    EXPECT_EQ(pass[15], 1);
    EXPECT_EQ(pass[17], 0) << "a pass names no card";
    EXPECT_EQ(pass[7], 5) << "the turn token goes back";
    EXPECT_TRUE(RaisedOwnCards(table.state).empty());
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FALSE(table.form.Operation[i].isVisible()) << i;
        EXPECT_FALSE(table.form.Operation[i].isEnabled()) << i;
    }
    EXPECT_EQ(Own().CardCount, 27);
}

// The hint button on the window raises a card that beats the king to follow, and the play
// button sends exactly that card.
TEST_F(PlayView, TheHintRaisesABeatingCardAndPlaySendsIt) {
    table.Receive(Played(kTopMask, kOwnMask, 0, {MakeCardCode(kFaceKing, kSpades, 90)}));
    ASSERT_TRUE(table.state.hand.OwnTurn);
    Click(0); // a raised card the hint does not choose is lowered first
    ClickButton(1);
    const std::vector<CardSlot> raised = RaisedOwnCards(table.state);
    ASSERT_EQ(raised.size(), 1u);
    // Only the face is checked, so any single card above the king passes.
    EXPECT_GT(CardFace(raised[0].Value), kFaceKing);
    EXPECT_EQ(Queued(), 0) << "the hint sends nothing";
    ClickButton(0);
    ASSERT_EQ(Queued(), 1);
    const GamePacket play = TakePacket(table.state.net.sendRing);
    EXPECT_EQ(play[15], 2) << "a play, not a pass";
    EXPECT_EQ(play[17], 1);
    EXPECT_EQ(play[20], CardId(raised[0].Value));
    EXPECT_EQ(Own().CardCount, 26);
}

// The sort button on the window switches the order the hand shows in and back; a card clicked
// after the switch is the card sent.
TEST_F(PlayView, TheSortButtonReordersTheHandAndTheClickedCardGoesOut) {
    // The deal leaves SortMode 1, and button 3 switches between 1 and 2. The two orders must
    // differ yet hold the same cards.
    ASSERT_EQ(table.state.table.SortMode, 1);
    const std::vector<CardCode> byPoints = ShownOrder();
    ClickButton(3);
    EXPECT_EQ(table.state.table.SortMode, 2);
    const std::vector<CardCode> byCount = ShownOrder();
    EXPECT_NE(byCount, byPoints);
    EXPECT_TRUE(std::ranges::is_permutation(byCount, byPoints));
    ClickButton(3);
    EXPECT_EQ(table.state.table.SortMode, 1);
    EXPECT_EQ(ShownOrder(), byPoints);
    ClickButton(3);
    ASSERT_EQ(ShownOrder(), byCount);

    table.Receive(Played(kTopMask, kOwnMask, 0, {MakeCardCode(kFaceKing, kSpades, 90)}));
    // The joker is looked up and clicked in the count order, which checks that a click on the
    // re-sorted layout maps to the card sent.
    const int joker = EntryOfFace(kFaceBigJoker);
    ASSERT_GE(joker, 0);
    const CardCode sent = Own().Cards[static_cast<size_t>(joker)].Value;
    ClickCard(joker);
    ClickButton(0);
    ASSERT_EQ(Queued(), 1);
    const GamePacket play = TakePacket(table.state.net.sendRing);
    EXPECT_EQ(play[17], 1);
    EXPECT_EQ(play[20], CardId(sent));
}

// A right click on a card hands the raised cards to the play and nothing else: the table
// under the card does not also take the click (which would pass or reset the count).
TEST_F(PlayView, ARightClickOnACardIsNoRightClickOnTheTable) {
    table.Receive(Played(kTopMask, kOwnMask, 0, {MakeCardCode(15, kSpades, 90)}));
    ASSERT_TRUE(table.form.Operation[2].isVisible());
    // timeoutnum starts at 1 so that a table pass, which clears it to 0, can be told apart from
    // the card click, which leaves it.
    table.state.clock.timeoutnum = 1;
    ImageControl& card = table.form.cardImage0[Ind(4)];
    test::ClickAt(table.form.Pic1, test::CentreOf(table.form.Pic1, card), Qt::RightButton);
    EXPECT_EQ(Queued(), 0) << "no raised card, so nothing to play, and no pass either";
    EXPECT_EQ(table.state.clock.timeoutnum, 1);
    EXPECT_TRUE(table.state.hand.OwnTurn);

    test::ClickAt(table.form.Pic1, {300, 250}, Qt::RightButton);
    ASSERT_EQ(Queued(), 1) << "the bare table passes";
    EXPECT_EQ(TakePacket(table.state.net.sendRing)[15], 1);
    EXPECT_EQ(table.state.clock.timeoutnum, 0);
}

// A seat's cards leave the table when it passes (kind 0) and when its pass closes the trick
// (kind 1), and stay gone through the next play message.
class CardsOffTheTable : public PlayView, public testing::WithParamInterface<quint8> {};

TEST_P(CardsOffTheTable, StayOffAtTheNextMessage) {
    constexpr quint8 kRight = 4;
    constexpr quint8 kLeft = 1;
    table.Receive(Played(kTopMask, kRight, 0, {MakeCardCode(12, kSpades, 40)}));
    // The top seat's queen picture is taken right after its lead and followed through every later
    // message.
    ImageControl& queen = table.form.cardImage2[table.state.view.TableCards[2][0]];
    table.Receive(Played(kRight, kLeft, 0, {MakeCardCode(13, kSpades, 41)}));
    table.Receive(Played(kLeft, kOwnMask, 0, {}));
    table.Receive(Played(kOwnMask, kTopMask, 0, {}));
    ASSERT_TRUE(queen.isVisible()) << "the passes of others leave it";
    // Kind 0 is the top seat's pass and kind 1 its pass that closes the trick. Either one takes
    // the queen off.
    table.Receive(Played(kTopMask, kRight, GetParam(), {}));
    ASSERT_FALSE(queen.isVisible());
    table.Receive(Played(kRight, kLeft, 0, {MakeCardCode(3, kHearts, 50)}));
    EXPECT_FALSE(queen.isVisible());
    EXPECT_TRUE(table.state.view.PrevRoundShown);
}

// Runs the sequence once with kind 0 and once with kind 1.
INSTANTIATE_TEST_SUITE_P(PassAndClose, CardsOffTheTable, testing::Values(quint8{0}, quint8{1}));

// A play message ends a previous-trick view that is on show: the current trick comes back.
TEST_F(PlayView, APlayMessageEndsThePreviousTrickView) {
    table.state.hand.GameRunning = true;
    table.Receive(Played(kTopMask, 4, 0, {MakeCardCode(12, kSpades, 40)}));
    table.Receive(Played(4, 1, 0, {MakeCardCode(13, kSpades, 41)}));
    table.Receive(Played(1, kOwnMask, 0, {}));
    table.Receive(Played(kOwnMask, kTopMask, 0, {}));
    table.Receive(Played(kTopMask, 4, 0, {MakeCardCode(14, kSpades, 42)}));
    // After the fifth message the top seat has a new card, so PrevTableCards and TableCards point
    // at different pictures. Operation_Click(4) opens the previous-trick view.
    ImageControl& previous = table.form.cardImage2[table.state.view.PrevTableCards[2][0]];
    ImageControl& current = table.form.cardImage2[table.state.view.TableCards[2][0]];
    ASSERT_NE(&previous, &current);
    Operation_Click(table.ctx, 4);
    ASSERT_TRUE(previous.isVisible());
    ASSERT_FALSE(current.isVisible());
    table.Receive(Played(4, 1, 0, {}));
    // The play message stops Timerformer and brings the current trick back, while PrevRoundShown
    // stays set.
    EXPECT_FALSE(table.form.Timerformer.Enabled());
    EXPECT_FALSE(previous.isVisible());
    EXPECT_TRUE(current.isVisible());
    EXPECT_TRUE(table.state.view.PrevRoundShown);
}

// The previous-trick button on the window shows the last trick for 3 s; then the current trick
// comes back, but the own cards, which lie where the own buttons are, stay hidden while those
// buttons show.
TEST_F(PlayView, ThePreviousTrickShowsForThreeSecondsAndLeavesTheOwnButtonsFree) {
    constexpr quint8 kRight = 4;
    constexpr quint8 kLeftSeat = 1;
    table.state.hand.GameRunning = true;
    table.Receive(Played(kTopMask, kRight, 0, {MakeCardCode(12, kSpades, 40)}));
    table.Receive(Played(kRight, kLeftSeat, 0, {MakeCardCode(13, kSpades, 41)}));
    table.Receive(Played(kLeftSeat, kOwnMask, 0, {}));
    const int joker = EntryOfFace(kFaceBigJoker);
    const int jokerPicture = Ind(joker);
    ClickCard(joker);
    ClickButton(0);
    ASSERT_EQ(Queued(), 1);
    TakePacket(table.state.net.sendRing);
    // The echo carries ownPKValue, the card the play just sent, so the own part of that trick is
    // the clicked joker.
    table.Receive(Played(kOwnMask, kTopMask, 0, {table.state.hand.ownPKValue}));
    const std::vector<CardCode> bomb = {MakeCardCode(3, kSpades, 60), MakeCardCode(3, kHearts, 61),
                                        MakeCardCode(3, kClubs, 62),
                                        MakeCardCode(3, kDiamonds, 63)};
    // Four threes from the top seat start a new trick, which makes the queen and the joker the
    // previous trick.
    table.Receive(Played(kTopMask, kRight, 0, bomb));
    table.Receive(Played(kRight, kLeftSeat, 0, {}));
    table.Receive(Played(kLeftSeat, kOwnMask, 0, {}));
    ASSERT_TRUE(table.form.Operation[0].isVisible());
    ImageControl& ownCard = table.form.cardImage0[jokerPicture];
    ImageControl& topPrevious = table.form.cardImage2[table.state.view.PrevTableCards[2][0]];
    ImageControl& topCurrent = table.form.cardImage2[table.state.view.TableCards[2][0]];
    ASSERT_FALSE(ownCard.isVisible()) << "the own turn puts the own cards away";
    ASSERT_TRUE(topCurrent.isVisible());

    ClickButton(4);
    EXPECT_TRUE(topPrevious.isVisible());
    EXPECT_FALSE(topCurrent.isVisible());
    EXPECT_TRUE(ownCard.isVisible()) << "the own part of the previous trick";
    // The view starts at the first click. The second click at 1000 ms does not restart it, so the
    // view still shows at 2999 ms and ends at 3000 ms.
    table.driver.Advance(1000);
    ClickButton(4); // during the view: does not start it again

    table.driver.Advance(1999);
    EXPECT_TRUE(topPrevious.isVisible());
    table.driver.Advance(1);
    EXPECT_FALSE(table.form.Timerformer.Enabled());
    EXPECT_FALSE(topPrevious.isVisible());
    EXPECT_TRUE(topCurrent.isVisible());
    EXPECT_FALSE(ownCard.isVisible()) << "left under the own buttons";
    EXPECT_TRUE(table.state.view.PrevRoundShown);
    EXPECT_EQ(Queued(), 0);
}

} // namespace
} // namespace corvana
