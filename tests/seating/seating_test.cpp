/*
 * Drives a TableFixture with packets built by ServerPacket and checks the table state and window
 * widgets that each handler leaves behind. The cases cover seating four players, departures, ready
 * marks, the start countdown, coin-shortage and other table-status kinds, login replies, notices
 * and player records. SeatedTable seats everyone before each test at both screen sizes, so display
 * seats follow from the own mask. Handlers that end the program are checked in death tests, which
 * handle the packet in a child process and expect exit code 0.
 */
#include "protocol/message_catalogue.h"
#include "protocol/player_detail.h"
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "seating/seat_marks.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"

#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::FourPlayers;
using test::ResourceImage;
using test::ServerPacket;
using test::TableFixture;

// The own seat bit; with it players[1] lands on display seat 0, as the own-departure test asserts.
constexpr quint8 kOwnMask = 2;

// The login reply, then the four players.
void Seat(TableFixture& table) {
    // The reply's turnSeconds of 15 is what TurnSecondsLeft shows once a departure starts the
    // between-hands clock.
    table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("turnSeconds", 15).Set("result", 1));
    // Only the send steps of the script are fed in; std::get throws std::bad_variant_access if the
    // script holds any other kind of step.
    for (const test::ScriptStep& step : test::SeatPlayersScript(kOwnMask, FourPlayers()))
        table.Receive(std::get<test::SendStep>(step).packet);
}

// The parameter is the screen size; each test starts with the login reply handled and four players
// seated.
class SeatedTable : public testing::TestWithParam<QSize> {
protected:
    void SetUp() override { Seat(table); }

    // Asks the client's own seat table for the display seat of a mask, so the checks follow
    // whatever rotation seating produced.
    int SeatOf(const test::SeatedPlayer& player) {
        return DisplaySeat(table.state.seats, player.mask);
    }

    std::array<test::SeatedPlayer, 4> players = FourPlayers();
    TableFixture table{GetParam()};
};

TEST_P(SeatedTable, FourPlayersSitWithNamesHeadsCoinsAndReadyMarks) {
    MainForm& form = table.form;
    EXPECT_EQ(table.state.seats[0].SeatMask, kOwnMask);
    for (const test::SeatedPlayer& player : players) {
        const int seat = SeatOf(player);
        SCOPED_TRACE(seat);
        const PlayerDetail& detail = table.state.seating.Detail[seat];
        EXPECT_EQ(table.state.seats[seat].UserName, player.account);
        EXPECT_EQ(table.state.seats[seat].SeatMask, player.mask);
        // Names carry a fixed prefix, and coins a unit suffix, on top of the same player data the
        // script sent.
        EXPECT_EQ(form.Nid[seat].Caption(), "[新手] " + player.nickname);
        EXPECT_EQ(form.Cash[seat].Caption(), QString::number(player.coins) + "金币");
        EXPECT_EQ(form.Level[seat].Caption(), player.title);
        // The face id picks the head picture index, which is also stored as text in this seat's
        // hand names.
        const int head = HeadIndexOf(detail.FaceId);
        EXPECT_EQ(test::ImageOf(form.Tou[seat].Picture()),
                  ResourceImage(table.state.pictures.HeadPicId[head]));
        EXPECT_EQ(table.state.seating.HandNames[seat].PicIndex, QString::number(head));
        EXPECT_FALSE(form.OK[seat].isHidden());
        EXPECT_EQ(test::ImageOf(form.OK[seat].Picture()),
                  ResourceImage(table.state.pictures.ReadyPicId[ReadyPicIndexOf(player.coins)]));
        EXPECT_EQ(form.Nid[seat].palette().color(QPalette::WindowText), NameColourOf(player.vip));
        // The vip icon shows only for a nonzero vip level, and the name colour follows
        // NameColourOf.
        EXPECT_EQ(form.img_vip[seat].isHidden(), player.vip == 0);
    }
    // The fourth player finds the three other marks shown: the table is prepared for a hand.
    EXPECT_TRUE(table.state.session.TablePrepared);
    // Seating alone counts nobody into the hand, so SeatedCount stays 0.
    EXPECT_EQ(table.state.hand.SeatedCount, 0);
    // The card row top scales from 535 by the screen's vertical scale; a scale of 0.8 would give
    // 428.
    EXPECT_EQ(table.state.view.CardTop, qRound(535 * table.ScaleY()));
}

TEST_P(SeatedTable, ADepartureEmptiesOnlyItsSeat) {
    // Set to four by hand so that the departure's drop to 3 can be seen.
    table.state.hand.SeatedCount = 4;
    const test::SeatedPlayer& leaving = players[3];
    const int seat = SeatOf(leaving);
    // Read first, because the departure clears this detail name while the ticker line still uses
    // it.
    const QString nickname = table.state.seating.Detail[seat].username;
    table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", leaving.account));

    EXPECT_TRUE(table.state.seats[seat].UserName.isEmpty());
    EXPECT_TRUE(table.form.Nid[seat].Caption().isEmpty());
    EXPECT_TRUE(table.form.OK[seat].isHidden());
    EXPECT_TRUE(table.form.Tou[seat].Picture().isNull());
    EXPECT_TRUE(table.state.seating.Detail[seat].username.isEmpty());
    // The uid keeps the leaving account after the seat is emptied.
    EXPECT_EQ(table.state.seating.Detail[seat].uid, leaving.account);
    EXPECT_EQ(table.state.hand.SeatedCount, 3);
    EXPECT_TRUE(table.form.Sysmsg[0].item(0)->text().startsWith(nickname + "退出了游戏 "));
    // Every other seat keeps its account.
    for (const test::SeatedPlayer& other : players) {
        if (SeatOf(other) != seat) {
            EXPECT_EQ(table.state.seats[SeatOf(other)].UserName, other.account);
        }
    }
    // The login reply armed the waiting state: the between-hands countdown starts, once.
    EXPECT_TRUE(table.state.clock.NextHandClock);
    EXPECT_EQ(table.state.clock.TurnSecondsLeft, 15);
    EXPECT_FALSE(table.form.Number.isHidden());
    EXPECT_FALSE(table.state.seating.WaitStatePending);
}

// Position among the parent's children, which for sibling widgets is their stacking order: later
// children are painted on top, and raise() moves a widget to the end. The const_cast is there
// because indexOf takes a non-const pointer.
int StackIndex(const QWidget& widget) {
    return static_cast<int>(
        widget.parentWidget()->children().indexOf(const_cast<QWidget*>(&widget)));
}

// The seconds of the between-hands clock lie on its picture and must stand in front of it.
TEST_P(SeatedTable, TheBetweenHandsSecondsStandInFrontOfTheClock) {
    // A departure here starts the between-hands clock, which makes both widgets visible for the
    // check.
    table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", players[0].account));
    const MainForm& form = table.form;
    ASSERT_TRUE(form.Number.isVisible());
    ASSERT_TRUE(form.Time_Img.isVisible());
    // Stacking order only compares siblings, and only matters where the two rectangles overlap, so
    // both conditions are asserted first.
    ASSERT_EQ(form.Number.parentWidget(), form.Time_Img.parentWidget());
    ASSERT_TRUE(form.Time_Img.geometry().intersects(form.Number.geometry()));
    EXPECT_GT(StackIndex(form.Number), StackIndex(form.Time_Img));
}

TEST_P(SeatedTable, ABlankOrUnknownNameEmptiesNoSeat) {
    table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", players[0].account));
    const int freeSeat = SeatOf(players[0]);
    ASSERT_TRUE(table.state.seats[freeSeat].UserName.isEmpty());
    // The count matches the three players left; an empty, a blank or an unknown name must each
    // leave it at 3.
    table.state.hand.SeatedCount = 3;
    for (const char* name : {"", " ", "nobody"})
        table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", QString::fromLatin1(name)));
    EXPECT_EQ(table.state.hand.SeatedCount, 3);
}

TEST_P(SeatedTable, AReadyMarkShowsAtTheNamedSeatOnly) {
    const int seat = SeatOf(players[2]);
    // Hidden first, so a ready value of 0 is seen to keep it hidden and a value of 1 to show it.
    table.form.OK[seat].hide();
    table.Receive(ServerPacket(MSG_READY_MARK).Set("ready", 0).Set("name", players[2].account));
    EXPECT_TRUE(table.form.OK[seat].isHidden());
    table.Receive(ServerPacket(MSG_READY_MARK).Set("ready", 1).Set("name", players[2].account));
    EXPECT_FALSE(table.form.OK[seat].isHidden());
}

TEST_P(SeatedTable, TheCountdownStartsOnlyOnItsSignal) {
    // A start value of 1 shows nothing; only 2 starts the pictures and Timer_ani.
    table.Receive(ServerPacket(MSG_START_COUNTDOWN).Set("start", 1));
    EXPECT_TRUE(table.form.Picture_ani[0].isHidden());
    table.Receive(ServerPacket(MSG_START_COUNTDOWN).Set("start", 2));
    EXPECT_FALSE(table.form.Picture_ani[0].isHidden());
    EXPECT_TRUE(table.state.table.StartAnimRunning);
    EXPECT_TRUE(table.form.Timer_ani.Enabled());
    // Even a departure that names no seated player stops the running animation.
    table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", QStringLiteral("nobody")));
    EXPECT_TRUE(table.form.Picture_ani[0].isHidden());
    EXPECT_FALSE(table.state.table.StartAnimRunning);
}

// Every SeatedTable test runs once for each table screen size.
INSTANTIATE_TEST_SUITE_P(Scales, SeatedTable,
                         testing::Values(test::kLargeTableScreen, test::kSmallTableScreen));

using SeatedTableDeathTest = SeatedTable;

TEST_P(SeatedTableDeathTest, TheOwnNameLeavingEndsTheProgram) {
    // The threadsafe style runs the test again in the child, so the fixture is rebuilt and seated
    // there before the packet is handled.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::SeatedPlayer& own = players[1];
    ASSERT_EQ(SeatOf(own), 0);
    EXPECT_EXIT(table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("name", own.account)),
                testing::ExitedWithCode(0), "");
}

TEST_P(SeatedTableDeathTest, AShiftedNameIsComparedUnshifted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QString shifted = players[1].account;
    // Raises the first character by one, which the shifted flag tells the client to undo before
    // comparing.
    shifted[0] = QChar(shifted[0].unicode() + 1);
    EXPECT_EXIT(table.Receive(ServerPacket(MSG_PLAYER_LEFT).Set("shifted", 1).Set("name", shifted)),
                testing::ExitedWithCode(0), "");
}

// A packet with a 16-byte account name field at `at`, filled with `id` and zeros.
GamePacket WithUserId(GamePacket packet, int at, QByteArrayView id) {
    // Exactly 16 bytes are written: the id's bytes and then zeros, so an id longer than 16 bytes
    // is cut.
    for (int i = 0; i < 16; ++i)
        packet[static_cast<size_t>(at + i)] = i < id.size() ? static_cast<quint8>(id[i]) : 0;
    return packet;
}

TEST_P(SeatedTableDeathTest, NonAsciiNamesOfOneLengthAreToldApartByTheirBytes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both read "??" one character per byte; only the second player leaves.
    const QByteArray ownId("\xC0\xEE"), otherId("\xCB\xC4");
    // Both records put a two-byte id at offset 168, giving the own seat and the fourth player ids
    // whose bytes differ but which read as the same name.
    table.Receive(WithUserId(test::PlayerInfoPacket(kOwnMask, players[1]), 168, ownId));
    table.Receive(WithUserId(test::PlayerInfoPacket(kOwnMask, players[3]), 168, otherId));
    const int seat = SeatOf(players[3]);
    // The decoded names match, so only a byte comparison can tell the two seats apart.
    ASSERT_EQ(table.state.seats[0].UserName, table.state.seats[seat].UserName);

    // With shifted set, the id at offset 16 carries otherId with its first byte raised by one.
    GamePacket left = ServerPacket(MSG_PLAYER_LEFT).Set("shifted", 1);
    left = WithUserId(left, 16, QByteArray(1, '\xCC') + otherId.sliced(1)); // sent one higher
    // Taken as the own departure, the message ends the program with code 0.
    constexpr int kOtherSeatEmptied = 7;
    // std::_Exit ends the child at once, without destructors, so the chosen code reaches the
    // parent as it is.
    EXPECT_EXIT(
        {
            table.Receive(left);
            const bool emptied = table.state.seats[seat].UserId.isEmpty() &&
                                 table.form.Nid[seat].Caption().isEmpty() &&
                                 table.state.seats[0].UserId == ownId;
            std::_Exit(emptied ? kOtherSeatEmptied : 1);
        },
        testing::ExitedWithCode(kOtherSeatEmptied), "");
}

TEST_P(SeatedTable, AReadyMarkTellsNonAsciiNamesOfOneLengthApartByTheirBytes) {
    const QByteArray firstId("\xC0\xEE"), secondId("\xCB\xC4");
    table.Receive(WithUserId(test::PlayerInfoPacket(kOwnMask, players[1]), 168, firstId));
    table.Receive(WithUserId(test::PlayerInfoPacket(kOwnMask, players[3]), 168, secondId));
    const int first = SeatOf(players[1]), second = SeatOf(players[3]);
    table.form.OK[first].hide();
    table.form.OK[second].hide();

    // The ready mark carries secondId at offset 16 and must show only the fourth player's mark.
    table.Receive(WithUserId(ServerPacket(MSG_READY_MARK).Set("ready", 1), 16, secondId));
    EXPECT_TRUE(table.form.OK[first].isHidden());
    EXPECT_FALSE(table.form.OK[second].isHidden());
}

// Death tests run at the large size only.
INSTANTIATE_TEST_SUITE_P(Scales, SeatedTableDeathTest, testing::Values(test::kLargeTableScreen));

// With own mask 2, a cleared stayMask bit is a leaving seat, and ownLeaves marks the cases that
// clear bit 2.
struct ShortageCase {
    const char* label;
    int stayMask;
    const char* ticker;
    bool ownLeaves;
};

class CoinShortageStatus : public testing::TestWithParam<ShortageCase> {};

TEST_P(CoinShortageStatus, NamesTheLeavingPlayersAndRemovesTheOwnSeat) {
    const ShortageCase& c = GetParam();
    TableFixture table{test::kLargeTableScreen};
    Seat(table);
    // Set so the test can see the own departure log the session out.
    table.state.session.LoggedIn = true;
    // Kind 3 carries the stay mask of a coin-shortage removal.
    table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 3).Set("stayMask", c.stayMask));

    // When the own seat leaves, no ticker line is written and the exit window shows instead.
    EXPECT_EQ(table.form.Sysmsg[0].count(), c.ownLeaves ? 0 : 1);
    if (!c.ownLeaves) {
        EXPECT_EQ(table.form.Sysmsg[0].item(0)->text(), QString::fromUtf8(c.ticker));
    }
    EXPECT_EQ(table.otherExit.IsVisible(), c.ownLeaves);
    EXPECT_EQ(table.state.session.LoggedIn, !c.ownLeaves);
    // Seat 1's name is expected to be cleared only in the own-leaving case.
    EXPECT_EQ(table.form.Nid[1].Caption().isEmpty(), c.ownLeaves);
    // In every case the hand stops and the table is no longer prepared.
    EXPECT_FALSE(table.state.hand.GameRunning);
    EXPECT_FALSE(table.state.session.TablePrepared);
}

// Own mask 2: mask 1 sits right (东风), 4 left (西风), 8 top (北风).
INSTANTIATE_TEST_SUITE_P(
    Masks, CoinShortageStatus,
    testing::Values(ShortageCase{"everybody_stays", 15, "玩家金币不够，退出游戏！", false},
                    ShortageCase{"one_other", 15 - 4, "玩家西风金币不够，退出游戏！", false},
                    ShortageCase{"two_others", 2 | 4, "玩家东风，北风金币不够，退出游戏！", false},
                    ShortageCase{"own_seat", 1 | 4 | 8, "", true}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CoinShortageStatus, TheOwnNoticeSaysWhatToDo) {
    TableFixture table{test::kLargeTableScreen};
    Seat(table);
    // Kind 9 with stayMask 1 leaves bit 2 clear and so removes the own seat, while noticeMask 2
    // picks the notice text checked below.
    table.Receive(
        ServerPacket(MSG_TABLE_STATUS).Set("kind", 9).Set("stayMask", 1).Set("noticeMask", 2));
    ASSERT_NE(table.otherExit.WindowIfCreated(), nullptr);
    EXPECT_EQ(table.otherExit.WindowIfCreated()->Label1.Caption(),
              "您的金币不够，请更换房间或充值后继续游戏！");
    EXPECT_FALSE(table.form.TimerKeepAlive.Enabled());
}

TEST(TableStatus, HandReadyKeepsTheHandIdAndAFaultKeepsTheOldOne) {
    TableFixture table{test::kLargeTableScreen};
    // Kind 2 stores the hand id and arms the wait state.
    table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 2).Set("handId", 0x01020304));
    EXPECT_EQ(table.state.net.HandId, 0x01020304);
    EXPECT_TRUE(table.state.seating.WaitStatePending);
    // Cleared so the second message can be seen not to arm it again.
    table.state.seating.WaitStatePending = false;
    // Byte 271 set to 0x80 must leave the earlier hand id in place and the wait state unarmed.
    table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 2).SetByte(271, 0x80));
    EXPECT_EQ(table.state.net.HandId, 0x01020304);
    EXPECT_FALSE(table.state.seating.WaitStatePending);
}

TEST(TableStatus, SeatChangeShowsTheShuffleDisplayOnlyWhenArmed) {
    TableFixture table{test::kLargeTableScreen};
    table.state.shuffle.ShuffleText[0] = QStringLiteral("正在换座");
    // Without the pending wait state, a seat change leaves the shuffle display hidden.
    table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 0).Set("now", 1));
    EXPECT_TRUE(table.form.ImgShuffle.isHidden());
    table.state.seating.WaitStatePending = true;
    // With it, and with later set, the display shows the stored text, sets all three flags, starts
    // TimerShuffle and places Time_Img at 110.
    table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 0).Set("now", 1).Set("later", 1));
    EXPECT_FALSE(table.form.ImgShuffle.isHidden());
    EXPECT_EQ(table.form.LblShuffle.Caption(), QStringLiteral("正在换座"));
    EXPECT_TRUE(table.state.shuffle.ShuffleShown);
    EXPECT_TRUE(table.state.shuffle.ShuffleWanted);
    EXPECT_TRUE(table.state.shuffle.ShuffleDeferred);
    EXPECT_TRUE(table.form.TimerShuffle.Enabled());
    EXPECT_DOUBLE_EQ(table.form.Time_Img.Left(), 110);
}

TEST(LoginReply, AwayModeTakesOneSecondTurns) {
    TableFixture table{test::kLargeTableScreen};
    // Away mode replaces the server's 20 with one-second turns.
    table.state.clock.AwayMode = true;
    table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 20));
    EXPECT_EQ(table.state.clock.TurnSeconds, 1);
}

TEST(LoginReplyDeathTest, ARefusedLoginEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Both 0 and 2 are refusals; building a fresh fixture for each value keeps the two child
    // processes apart.
    for (int result : {0, 2}) {
        TableFixture table{test::kLargeTableScreen};
        EXPECT_EXIT(table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("result", result)),
                    testing::ExitedWithCode(0), "");
    }
}

TEST(Notice, ShowsTheServerTextInTheNoticeWindowAfterItsPause) {
    TableFixture table{test::kLargeTableScreen};
    // Set so the test can see the notice clear it.
    table.state.shop.g_start_buy_flg = true;
    bool ranDuringThePause = false;
    // Queued for the next wait; the expectation is that the 2000 ms pause blocks and runs nothing
    // queued.
    table.waits.DuringNextWait([&] { ranDuringThePause = true; });
    table.Receive(ServerPacket(MSG_NOTICE).Set("text", QStringLiteral("服务器将在5分钟后维护")));
    EXPECT_EQ(table.waits.SleptMs(), 2000);
    EXPECT_FALSE(ranDuringThePause) << "the pause blocks: nothing runs inside it";
    frmOtherExit* window = table.otherExit.WindowIfCreated();
    ASSERT_TRUE(window && window->isVisible());
    EXPECT_EQ(window->Label1.Caption(), QStringLiteral("服务器将在5分钟后维护"));
    EXPECT_FALSE(table.state.shop.g_start_buy_flg);
    // Closing the notice hides it and sets LeaveOnStart.
    QTest::mouseClick(&window->imgCancel, Qt::LeftButton);
    EXPECT_FALSE(table.otherExit.IsVisible());
    EXPECT_TRUE(table.state.seating.LeaveOnStart);
}

TEST(Notice, BringsTheRecordsTableUpFirstUnlessAwayModeIsEnding) {
    for (const bool awayRestore : {false, true}) {
        SCOPED_TRACE(awayRestore);
        TableFixture table{test::kLargeTableScreen};
        // With AwayRestore set the records table is not brought up, but the notice window shows
        // either way.
        table.state.clock.AwayRestore = awayRestore;
        table.Receive(ServerPacket(MSG_NOTICE).Set("text", QStringLiteral("维护")));
        const QWidget* hero = table.app.records.HeroIfCreated();
        EXPECT_EQ(hero != nullptr && hero->isVisible(), !awayRestore);
        EXPECT_TRUE(table.otherExit.IsVisible());
    }
}

// The sheet made before the players sit and the records table made after both head their
// columns with each seat's name and head.
TEST(PlayerInfo, TheRecordsWindowsHeadTheirColumnsWithTheSeatedPlayers) {
    TableFixture table{test::kLargeTableScreen};
    // The score sheet is made before seating and the records table after it, so both an early
    // window and a late one must pick up the players.
    ScoreForm& score = table.app.records.Score();
    Seat(table);
    HeroForm& hero = table.app.records.Hero();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        SCOPED_TRACE(seat);
        const QString& name = table.state.seating.Detail[seat].username;
        ASSERT_FALSE(name.isEmpty());
        const QImage head = test::ImageOf(table.form.Tou[seat].Picture());
        ASSERT_FALSE(head.isNull());
        EXPECT_EQ(score.ID[seat].Caption(), name);
        EXPECT_EQ(hero.ID[seat].Caption(), name);
        EXPECT_EQ(test::ImageOf(score.Tou[seat].Picture()), head);
        EXPECT_EQ(test::ImageOf(hero.Tou[seat].Picture()), head);
    }
}

TEST(PlayerInfo, AMarkedMessageChangesNothing) {
    TableFixture table{test::kLargeTableScreen};
    // One record seats one player, so the count becomes 1.
    table.Receive(test::PlayerInfoPacket(kOwnMask, FourPlayers()[0]));
    table.state.shuffle.ShuffleWanted = true;
    GamePacket marked = test::PlayerInfoPacket(kOwnMask, FourPlayers()[2]);
    // A nonzero byte 13 marks the record, and the client must then ignore it entirely.
    marked[13] = 1;
    table.Receive(marked);
    EXPECT_EQ(table.state.hand.SeatedCount, 1);
    EXPECT_TRUE(table.state.shuffle.ShuffleWanted);
    // The display seat of mask 4 stays empty.
    EXPECT_TRUE(table.state.seats[DisplaySeat(table.state.seats, 4)].UserName.isEmpty());
}

} // namespace
} // namespace corvana
