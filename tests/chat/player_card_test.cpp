// The player card on the assembled table: a hover on a seat's head fills and places it, the
// card stays on the first player until a surface takes it away, and the windows' own resets
// (minimise, the boss key) reach it by name.
#include "chat/forms/information.h"
#include "chat/player_card.h"
#include "chat/seated_table.h"
#include "protocol/session_messages.h"
#include "support/pointer.h"
#include "support/table_server/hand_server.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CardRecord;
using test::TableFixture;

constexpr QSize kFramedScreen{1280, 1024};

class CardTable {
public:
    explicit CardTable(QSize screen) : table(screen) {}

    // A real move of the mouse onto the middle of a seat's head.
    void HoverHead(int seat) {
        QWidget& head = table.form.Tou[seat];
        const QPoint at = test::CentreOf(table.form.Pic1, head);
        ASSERT_EQ(table.form.Pic1.childAt(at), &head) << "head " << seat << " is covered";
        test::MoveAt(table.form.Pic1, at);
    }
    Information* Card() { return table.app.playerCard.WindowIfCreated(); }
    bool CardShown() { return Card() && Card()->isVisible(); }
    QString Row(int row) { return Card()->Inf[row].Caption(); }
    int SeatOf(const CardRecord& record) { return DisplaySeat(table.state.seats, record.mask); }

    TableFixture table;
};

class PlayerCardHover : public CardTable, public testing::Test {
protected:
    PlayerCardHover() : CardTable(test::kLargeTableScreen) {}
};

TEST_F(PlayerCardHover, AnEmptySeatShowsNothing) {
    test::SeatPlayers(table, std::array{test::CardRecords()[1]}); // the own seat only
    for (int seat = 1; seat < 4; ++seat) {
        HoverHead(seat);
        EXPECT_EQ(Card(), nullptr) << seat;
    }
    HoverHead(0);
    EXPECT_TRUE(CardShown());
}

TEST_F(PlayerCardHover, EveryRowShowsTheRecord) {
    test::SeatPlayers(table, test::CardRecords());
    for (const CardRecord& record : test::CardRecords()) {
        SCOPED_TRACE(record.name.toStdString());
        HoverHead(SeatOf(record));
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Row(0), record.name);
        EXPECT_EQ(Row(1), record.sex != 0 ? QStringLiteral("男") : QStringLiteral("女"));
        EXPECT_EQ(Row(2), record.levelName);
        EXPECT_EQ(Row(3), QString::number(record.points));
        EXPECT_EQ(Row(4), MemberLevelName(static_cast<double>(record.memberLevel)));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Row(5 + i), QString::number(record.counters[i])) << i;
        test::MoveAt(table.form.Pic1, {300, 250});
        EXPECT_FALSE(CardShown());
    }
}

// Each card stands over the felt next to its head, the upper seats' below their heads, the own
// one above the own head: a pointer leaving a head for the felt there comes onto the card, a
// window of its own that keeps the move from the table. The card goes all the same, and the
// next head shows its own player.
TEST_F(PlayerCardHover, APointerThatComesOntoTheCardTakesItAway) {
    test::SeatPlayers(table, test::CardRecords());
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        HoverHead(seat);
        ASSERT_TRUE(CardShown());
        EXPECT_EQ(Row(0), table.state.seating.Detail[static_cast<size_t>(seat)].username);
        QTest::mouseMove(Card()->windowHandle(), Card()->rect().center());
        EXPECT_FALSE(CardShown());
    }
}

// What takes the card away: the bare table surface, the bottom bar and the top bar.
struct ResetCase {
    const char* name;
    QPoint at;
    QWidget* (*surface)(MainForm&);
};

class CardReset : public CardTable, public testing::TestWithParam<ResetCase> {
protected:
    CardReset() : CardTable(test::kLargeTableScreen) {}
};

TEST_P(CardReset, TheSecondHoverKeepsTheFirstPlayerUntilTheMouseCrossesASurface) {
    test::SeatPlayers(table, test::CardRecords());
    const CardRecord west = test::CardRecords()[2];
    const CardRecord north = test::CardRecords()[3];
    HoverHead(SeatOf(west));
    ASSERT_TRUE(CardShown());
    const QPoint firstPlace = Card()->pos();
    HoverHead(SeatOf(north));
    EXPECT_EQ(Row(0), west.name);
    EXPECT_EQ(Card()->pos(), firstPlace);

    QWidget& surface = *GetParam().surface(table.form);
    ASSERT_EQ(table.form.Pic1.childAt(GetParam().at),
              &surface == &table.form.Pic1 ? nullptr : &surface);
    test::MoveAt(table.form.Pic1, GetParam().at);
    EXPECT_FALSE(CardShown());
    ASSERT_NE(Card(), nullptr) << "hidden, not destroyed";

    HoverHead(SeatOf(north));
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Row(0), north.name);
    EXPECT_NE(Card()->pos(), firstPlace);
}

INSTANTIATE_TEST_SUITE_P(
    Surfaces, CardReset,
    testing::Values(
        ResetCase{"Surface", {300, 250}, [](MainForm& f) -> QWidget* { return &f.Pic1; }},
        ResetCase{"BottomBar", {280, 693}, [](MainForm& f) -> QWidget* { return &f.imgDilan; }},
        ResetCase{"TopBar", {500, 10}, [](MainForm& f) -> QWidget* { return &f.imgDinglan; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Where the card stands for each seat, from the table window's screen position and the
// table surface inside it.
struct PlaceCase {
    const char* name;
    QSize screen;
    QRect surface;              // the table surface in the window, as the layout puts it
    std::array<QPoint, 4> card; // the card's place, relative to the surface
};

class CardPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(CardPlace, EachSeatHasItsPlace) {
    const PlaceCase& c = GetParam();
    CardTable card(c.screen);
    MainForm& form = card.table.form;
    form.move(37, 21);
    ASSERT_EQ(form.Pic1.geometry(), c.surface);
    test::SeatPlayers(card.table, test::CardRecords());
    const QPoint origin = form.geometry().topLeft() + c.surface.topLeft();
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        card.HoverHead(seat);
        ASSERT_TRUE(card.CardShown());
        EXPECT_EQ(card.Card()->pos(), origin + c.card[seat]);
        card.Card()->hide();
    }
}

// Seat 0 at 0.42 of the height (0.3 on the small layout); the others 0.11 down, at 0, 1/3 and
// 2/3 of the width in whole twips (5120 and 10240 twips of 15360).
INSTANTIATE_TEST_SUITE_P(Layouts, CardPlace,
                         testing::Values(PlaceCase{"Large",
                                                   test::kLargeTableScreen,
                                                   {0, 0, 1024, 768},
                                                   {{{0, 323}, {0, 84}, {341, 84}, {683, 84}}}},
                                         PlaceCase{"Framed",
                                                   kFramedScreen,
                                                   {8, 20, 1024, 768},
                                                   {{{0, 323}, {0, 84}, {341, 84}, {683, 84}}}},
                                         PlaceCase{"Small",
                                                   test::kSmallTableScreen,
                                                   {0, 0, 1024, 600},
                                                   {{{0, 180}, {0, 66}, {341, 66}, {683, 66}}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any membership level but the exact values 0 to 6 leaves the row as it was.
struct LevelCase {
    double level;
    const char16_t* shown;
};

TEST(PlayerCardRows, TheMembershipRowTakesOnlyTheSevenLevels) {
    QWidget main;
    Information card(&main);
    PlayerDetail detail;
    detail.username = QStringLiteral("南风");
    for (const LevelCase& c :
         {LevelCase{0, u"非会员"}, LevelCase{1, u"初级会员"}, LevelCase{2, u"高级会员"},
          LevelCase{3, u"白银会员"}, LevelCase{4, u"黄金会员"}, LevelCase{5, u"铂金会员"},
          LevelCase{6, u"钻石会员"}, LevelCase{7, u"白银会员"}, LevelCase{2.5, u"白银会员"},
          LevelCase{-1, u"白银会员"}, LevelCase{5.999999, u"白银会员"},
          LevelCase{std::nan(""), u"白银会员"}, LevelCase{1e300, u"白银会员"}}) {
        SCOPED_TRACE(c.level);
        detail.MemberLevel = 3;
        FillPlayerCard(card, detail);
        detail.MemberLevel = c.level;
        FillPlayerCard(card, detail);
        EXPECT_EQ(card.Inf[4].Caption(), QString::fromUtf16(c.shown));
    }
}

TEST(PlayerCardRows, AnySexByteButZeroIsMale) {
    QWidget main;
    Information card(&main);
    PlayerDetail detail;
    detail.username = QStringLiteral("北风");
    for (const auto& [sex, shown] :
         {std::pair<quint8, const char16_t*>{0, u"女"}, {1, u"男"}, {2, u"男"}, {255, u"男"}}) {
        detail.Sex = sex;
        FillPlayerCard(card, detail);
        EXPECT_EQ(card.Inf[1].Caption(), QString::fromUtf16(shown)) << int(sex);
    }
}

TEST(PlayerCardWindows, MinimisingFromTheTitleStripHidesTheCard) {
    CardTable card(kFramedScreen);
    test::SeatPlayers(card.table, test::CardRecords());
    card.HoverHead(2);
    ASSERT_TRUE(card.CardShown());
    QTest::mouseClick(&card.table.form.ImgMin[0], Qt::LeftButton);
    EXPECT_TRUE(card.table.form.isMinimized());
    EXPECT_FALSE(card.CardShown());
    EXPECT_NE(card.Card(), nullptr);
}

TEST_F(PlayerCardHover, TheBossKeyUnloadsTheCardAndTheNextHoverMakesItAgain) {
    test::SeatPlayers(table, test::CardRecords());
    HoverHead(1);
    ASSERT_TRUE(CardShown());
    QApplication::setActiveWindow(&table.form);
    table.form.Pic1.setFocus();
    QTest::keyClick(&table.form.Pic1, Qt::Key_F1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Card(), nullptr);
    table.form.showNormal();
    HoverHead(3);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(Row(0), table.state.seating.Detail[3].username);
}

// The stand-in server's players: each card names the membership its seat's badge shows (none
// without a badge), a level, and the sex of the head the seat wears.
TEST_F(PlayerCardHover, TheStandInsPlayersCardsAgreeWithTheirBadgesAndHeads) {
    test::HandServer server{{}};
    ASSERT_TRUE(server.Listen());
    table.state.net.LoginPacket = *BuildLoginPacket(u"alice", u"secret");
    table.ConnectPumped(server.Port());
    ASSERT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));
    ASSERT_TRUE(table.connection.SendLoginPacket());
    const auto& details = table.state.seating.Detail;
    ASSERT_TRUE(table.PumpUntil([&] {
        return std::all_of(details.begin(), details.end(),
                           [](const PlayerDetail& d) { return !d.username.isEmpty(); });
    }));
    for (int seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const PlayerDetail& detail = table.state.seating.Detail[static_cast<size_t>(seat)];
        HoverHead(seat);
        ASSERT_TRUE(CardShown());
        const bool badge = table.form.img_vip[seat].isVisible();
        EXPECT_EQ(badge, detail.vip >= 1);
        EXPECT_EQ(Row(4), MemberLevelName(detail.vip).value_or(QString()));
        EXPECT_FALSE(Row(2).isEmpty()) << "the level";
        const bool womansHead = detail.FaceId.startsWith(u'w');
        EXPECT_EQ(Row(1), womansHead ? QStringLiteral("女") : QStringLiteral("男"));
        test::MoveAt(table.form.Pic1, {300, 250});
    }
}

} // namespace
} // namespace corvana
