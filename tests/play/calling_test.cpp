/*
 * Drives the calling phase of a dealt hand through the table fixture. A call-turn packet decides
 * which of the three Img_3 buttons are shown and enabled, and where the turn clock sits. Clicks on
 * those buttons read the raised cards and queue one packet into the send ring. Call-result packets
 * place the called card, the roar marker and the speech bubbles. Every test starts from
 * CallingTable's setup, so the hand and its card pictures exist before any turn arrives.
 */
#include "play/calling.h"
#include "play/hand_view.h"
#include "play/table_places.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CallResultPacket;
using test::CallTurnPacket;
using test::ResourceImage;
using test::TableFixture;

// Turn and result packets that name this mask address the own seat. In these tests, masks 1, 4 and
// 8 address the right, left and top seats.
constexpr quint8 kOwnMask = 2;

// A dealt hand at a table whose own seat is mask 2, logged in.
class CallingTable : public testing::Test {
protected:
    // The mask and the ready flag are set before the deal arrives. The deal's second argument, 3,
    // is the value the expected call packets below hold at byte 3.
    void SetUp() override {
        table.state.seats[0].SeatMask = kOwnMask;
        table.state.session.SessionReady = true;
        table.Receive(test::DealPacket(test::SampleDeal(), 3));
    }

    // A button counts as shown when it is not hidden. Offered also requires it to be enabled, so a
    // visible but disabled button is shown but not offered.
    bool Shown(int button) { return !table.form.Img_3[button].isHidden(); }
    bool Offered(int button) { return Shown(button) && table.form.Img_3[button].isEnabled(); }

    // The Raised flag is indexed by the card's picture index Ind, not by its hand entry.
    // PlaceOwnCard then moves that picture to match the flag.
    void Raise(int entry) {
        const int ind = table.state.seats[0].Cards[entry].Ind;
        table.state.view.Raised[ind] = true;
        PlaceOwnCard(table.ctx, ind);
    }

    // Entry of the hand holding a card of face.
    int EntryWithFace(int face) {
        const SeatRecord& own = table.state.seats[0];
        for (int j = 0; j < own.CardCount; ++j) {
            if (CardFace(own.Cards[j].Value) == face)
                return j;
        }
        // When no card has the face, the test is marked failed but keeps running with entry 0.
        // Later expectations may then describe the wrong card.
        ADD_FAILURE() << "no card of face " << face;
        return 0;
    }

    // Drains the ring one whole packet at a time, and a remainder shorter than kPacketSize stays
    // in the ring. Each call removes what it returns, so a second call sees only packets queued
    // after the first.
    std::vector<GamePacket> Sent() {
        std::vector<GamePacket> packets;
        while (HeldBytes(table.state.net.sendRing) >= kPacketSize)
            packets.push_back(TakePacket(table.state.net.sendRing));
        return packets;
    }

    TableFixture table{test::kLargeTableScreen};
};

// A second argument of 1 for the own mask offers call and roar (buttons 0 and 1) and keeps pass
// hidden. The clock starts at 10 seconds at 800,500 on the large screen.
TEST_F(CallingTable, TheBankerMayCallOrRoar) {
    table.Receive(CallTurnPacket(kOwnMask, 1));
    EXPECT_TRUE(Offered(0));
    EXPECT_TRUE(Offered(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_TRUE(table.state.view.CallPhase);
    EXPECT_EQ(table.state.clock.TurnSecondsLeft, 10);
    EXPECT_EQ(table.form.Time_Img.Left(), 800);
    EXPECT_EQ(table.form.Time_Img.Top(), 500);
    EXPECT_FALSE(table.form.Number.isHidden());
}

// With 0, the call button stays hidden and roar and pass (buttons 1 and 2) are offered.
TEST_F(CallingTable, AnotherSeatMayRoarOrPass) {
    table.Receive(CallTurnPacket(kOwnMask, 0));
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(Offered(1));
    EXPECT_TRUE(Offered(2));
}

// With AwayRestore set, another seat's turn starts the clock at 2 seconds, not the 10 of the
// own-turn test. The clock moves to the top seat's spot at 595,95, and none of the own buttons
// show.
TEST_F(CallingTable, AnotherSeatsTurnShowsOnlyItsClock) {
    table.state.clock.AwayRestore = true;
    table.Receive(CallTurnPacket(8, 1)); // top seat
    for (int k = 0; k <= 2; ++k)
        EXPECT_FALSE(Shown(k));
    EXPECT_EQ(table.form.Time_Img.Left(), 595);
    EXPECT_EQ(table.form.Time_Img.Top(), 95);
    EXPECT_EQ(table.state.clock.TurnSecondsLeft, 2);
    EXPECT_TRUE(table.state.view.CallPhase);
}

// One raised face-9 card makes the call go out as exactly one packet. Every byte is zero except
// byte 3, byte 6 (the own mask), byte 11 (choice 1) and the card value. Sending also ends the
// phase and hides the call button and the clock.
TEST_F(CallingTable, CallSendsTheOneRaisedCardBigEndian) {
    table.Receive(CallTurnPacket(kOwnMask, 1));
    const int entry = EntryWithFace(9);
    Raise(entry);
    Img_3_Click(table.ctx, 0);
    const std::vector<GamePacket> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    GamePacket expected{};
    expected[3] = 3;
    expected[6] = kOwnMask;
    expected[11] = 1;
    // The most significant byte goes to index 12, so the card's full value fills bytes 12 to 15 in
    // big-endian order.
    WriteI32Be(expected, 12, table.state.seats[0].Cards[entry].Value);
    EXPECT_EQ(sent[0], expected);
    EXPECT_FALSE(table.state.view.CallPhase);
    EXPECT_FALSE(Shown(0));
    EXPECT_TRUE(table.form.Time_Img.isHidden());
}

TEST_F(CallingTable, RoarAndPassSendNoCard) {
    // Roar (button 1) sends choice 2 and pass (button 2) sends choice 0. Each pass through the
    // loop opens a new turn, so the second case starts fresh after the first used its turn up.
    for (const auto& [button, choice] : {std::pair{1, 2}, std::pair{2, 0}}) {
        table.Receive(CallTurnPacket(kOwnMask, 0));
        // A card is raised, yet the expected packets carry no card bytes: only the call button
        // sends the raised card.
        Raise(EntryWithFace(9));
        Img_3_Click(table.ctx, button);
        const std::vector<GamePacket> sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        GamePacket expected{};
        expected[3] = 3;
        expected[6] = kOwnMask;
        expected[11] = static_cast<quint8>(choice);
        EXPECT_EQ(sent[0], expected);
        // A second click in the same turn sends nothing more.
        Img_3_Click(table.ctx, button);
        EXPECT_TRUE(Sent().empty());
    }
}

// The label names the generated case, and faces lists the faces raised before call is clicked, in
// that order.
struct RefusedCall {
    const char* label;
    std::vector<int> faces; // the raised cards
};

class CallingRefused : public CallingTable, public testing::WithParamInterface<RefusedCall> {};

// Each listed raising is refused: nothing is sent, the hint picture and text show, and the turn
// stays open with call still offered and the clock visible.
TEST_P(CallingRefused, AsksForACardAndKeepsTheTurn) {
    table.Receive(CallTurnPacket(kOwnMask, 1));
    for (int face : GetParam().faces)
        Raise(EntryWithFace(face));
    Img_3_Click(table.ctx, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(table.form.jiaopai_pic.isHidden());
    EXPECT_FALSE(table.form.jiaopai_info.isHidden());
    EXPECT_TRUE(table.state.view.CallPhase);
    EXPECT_TRUE(Offered(0));
    EXPECT_FALSE(table.form.Time_Img.isHidden());
    // The next click hides the hint again.
    Img_3_Click(table.ctx, 1);
    EXPECT_TRUE(table.form.jiaopai_pic.isHidden());
}

// The name generator returns the label, so each case is reported under its label, such as none or
// two_cards.
INSTANTIATE_TEST_SUITE_P(Raised, CallingRefused,
                         testing::Values(RefusedCall{"none", {}}, RefusedCall{"joker", {17}},
                                         RefusedCall{"two_cards", {9, 13}},
                                         RefusedCall{"card_then_joker", {9, 17}}),
                         [](const auto& info) { return std::string(info.param.label); });

// The hint is shown by hand and the ready flag is cleared after the turn opens. The click then
// neither sends nor hides the hint, so the handler returns before any of its work while the
// session is not ready.
TEST_F(CallingTable, NothingHappensBeforeTheSessionIsReady) {
    table.Receive(CallTurnPacket(kOwnMask, 1));
    table.form.jiaopai_pic.show();
    table.state.session.SessionReady = false;
    Img_3_Click(table.ctx, 1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(table.form.jiaopai_pic.isHidden());
}

TEST_F(CallingTable, ResultsShowTheCalledCardTheRoarMarkerAndTheBubbles) {
    // The expected picture is CardPicId entry 3 * 16 + 12 = 60, where 12 is the called face.
    table.Receive(CallResultPacket(4, 1, 12, kSpades)); // left seat calls the queen of spades
    const ImageControl& called = table.form.imgDravik[0];
    EXPECT_FALSE(called.isHidden());
    EXPECT_EQ(QPointF(called.Left(), called.Top()), QPointF(20, 195));
    EXPECT_EQ(test::ImageOf(called.Picture()),
              ResourceImage(table.state.pictures.CardPicId[3 * 16 + 12]));

    // The roar hides the called card, puts img_dizhu[1] up at 310,100 with picture 206 in
    // Speak[2], and sets CallBubbleKeep.
    table.Receive(CallResultPacket(8, 2)); // top seat roars
    const ImageControl& marker = table.form.img_dizhu[1];
    EXPECT_TRUE(called.isHidden());
    EXPECT_FALSE(marker.isHidden());
    EXPECT_EQ(QPointF(marker.Left(), marker.Top()), QPointF(310, 100));
    EXPECT_TRUE(table.state.view.CallBubbleKeep);
    EXPECT_EQ(test::ImageOf(table.form.Speak[2].Picture()), ResourceImage(206));

    table.Receive(CallResultPacket(1, 0)); // right seat passes
    EXPECT_EQ(test::ImageOf(table.form.Speak[3].Picture()), ResourceImage(238));
    EXPECT_FALSE(table.form.Speak[3].isHidden());

    // The own roar moves the marker already up to 20,560 instead of showing a second one.
    table.Receive(CallResultPacket(kOwnMask, 2)); // own roar: the marker, no bubble
    EXPECT_EQ(QPointF(marker.Left(), marker.Top()), QPointF(20, 560));
}

TEST_F(CallingTable, ACalledCardOutsideThePicturesIsAFault) {
    // The roar comes first so that the marker's state after the face-16 call shows how far the
    // call handler got.
    table.Receive(CallResultPacket(8, 2));
    table.Receive(CallResultPacket(4, 1, 16, kSpades));
    EXPECT_TRUE(table.form.imgDravik[0].isHidden());
    // The handler stopped before the card was placed, so the marker was not taken down.
    EXPECT_FALSE(table.form.img_dizhu[1].isHidden());
}

} // namespace
} // namespace corvana
