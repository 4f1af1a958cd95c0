// What one table leaves on show or pending must not reach the next: the tournament's buttons,
// panels and second tick, the seat emoticons, the chat button's blink and the whisper target,
// whether the session ended by a leave or the lobby asked for a new login while still seated.
#include "chat/forms/frm_biaoqing.h"
#include "protocol/message_catalogue.h"
#include "session/session_fixture.h"
#include "support/table_fixture.h"
#include "support/table_server/seat_chat.h"
#include "tournament/time_texts.h"

#include <functional>

namespace corvana {
namespace {

using test::ServerPacket;
using test::WaitUntil;

constexpr qint32 kRunId = 101;
constexpr qint32 kNine = 9 * 3600;

// The client's own seat at the next table (SitDown takes 4 at the first).
constexpr quint8 kNextOwnMask = 2;

class NextTableTest : public test::SessionFixture {
protected:
    // The tournament front end as a configuration, the player's runs and the list leave it: run
    // 101, joined and under way since 09:00:00, listed with its ranking button, the list page
    // built and its buttons on the table.
    void ListTournament() {
        TournamentState& t = state.tournament;
        t.MatchCfgLoaded = true;
        t.MatchCfgParsed = true;
        t.Md5_Server = QStringLiteral("0123456789abcdef0123456789abcdef");
        t.MatchFileUrl = QStringLiteral("http://127.0.0.1/match/match_cfg.xml");
        MatchDef def;
        def.MId = kRunId;
        def.MName = QStringLiteral("新手积分赛");
        t.AllMatch.push_back(def);
        MatchRun run;
        run.CId = kRunId;
        run.MatchIndex = 1;
        run.StratTime = TimeNumToStr(kNine, true);
        run.Duration = 1800;
        t.CurMatch.push_back(run);
        app.matchView.InitMatchUI();
        ServerPacket myList(MSG_MATCH_MY_LIST);
        myList.Set("n", 1).Set("id", 0, kRunId).Set("start", 0, kNine).Set("state", 0, 2);
        dispatcher.MsgDecode(myList);
        ASSERT_TRUE(t.MatchListReady);
        ASSERT_FALSE(app.matchPanels.ImgShowMatch.isHidden());
        ASSERT_FALSE(app.matchPanels.ImgShowSort.isHidden());
    }

    // The lobby asks for a new login; it is accepted at a table where the player sits at another
    // seat. Returns once the login reply is handled.
    void LogInAtTheNextTable() {
        const quint8 loginType = MessageType(state.net.LoginPacket);
        const size_t loginsBefore = ReceivedOfType(loginType).size();
        FromLobby(WM_LOBBY_RECONNECT);
        ASSERT_TRUE(TickUntil([&] { return ReceivedOfType(loginType).size() > loginsBefore; }));
        dispatcher.MsgDecode(ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).Set("turnSeconds", 15));
        state.seats[0].SeatMask = kNextOwnMask;
        state.seats[0].UserName = QStringLiteral("alice");
        state.seating.Detail[0].Coins = 5000;
    }

    // Runs action inside the n-th wait from now that runs events (1: the next one).
    void DuringWait(int n, std::function<void()> action) {
        if (n == 1) {
            waits.DuringNextWait(std::move(action));
            return;
        }
        waits.DuringNextWait([this, n, action = std::move(action)]() mutable {
            DuringWait(n - 1, std::move(action));
        });
    }

    void ExpectNoTournamentOnShow() {
        MatchPanels& p = app.matchPanels;
        for (QWidget* button :
             std::initializer_list<QWidget*>{&p.ImgShowMatch, &p.ImgShowSort, &p.ImgOpenMatchBtn}) {
            EXPECT_TRUE(button->isHidden()) << button->metaObject()->className();
            EXPECT_FALSE(button->isEnabled());
        }
        EXPECT_TRUE(p.Pic_matchDetail.isHidden());
        EXPECT_TRUE(p.Pic_sortDetail.isHidden());
        EXPECT_TRUE(p.Pic_matchDetail.Tag().isEmpty()); // no list page to open again
        EXPECT_TRUE(p.ListSort.Tag().isEmpty());        // no run to rank
        EXPECT_TRUE(p.LblMathName[0].Caption().isEmpty());
        const TournamentState& t = state.tournament;
        EXPECT_FALSE(t.MatchListReady);
        EXPECT_EQ(t.CurMatchNum(), 0);
        EXPECT_EQ(t.CurMatchShowNum(), 0);
    }
};

// How the first session ends before the next login: by the lobby's order to leave, or not at
// all when the lobby asks for a new login while the player is seated.
struct Route {
    const char* name;
    bool leaveFirst;
};

class NextTableRoute : public NextTableTest, public testing::WithParamInterface<Route> {};

TEST_P(NextTableRoute, ShowsNoTournamentOfTheTableBefore) {
    SitDown();
    ListTournament();
    // The list open on its first page, as the list button leaves it.
    MatchPanels& p = app.matchPanels;
    QTest::mousePress(&p.ImgShowMatch, Qt::LeftButton, {}, p.ImgShowMatch.rect().center());
    ASSERT_FALSE(p.Pic_matchDetail.isHidden());

    if (GetParam().leaveFirst) {
        FromLobby(WM_LOBBY_IDLE);
        ExpectNoTournamentOnShow();
    }
    LogInAtTheNextTable();
    ExpectNoTournamentOnShow();
}

INSTANTIATE_TEST_SUITE_P(Routes, NextTableRoute,
                         testing::Values(Route{"LobbyOrdersALeave", true},
                                         Route{"LobbyAsksForANewLoginWhileSeated", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The second tick of a listed tournament would sign the player up for a run starting within
// the reminder and ask for the server's clock while the list is open; after the leave neither
// may reach the next server, before its login or after.
TEST_F(NextTableTest, TheSecondTickSendsNothingOfTheTableBefore) {
    SitDown();
    ListTournament();
    TournamentState& t = state.tournament;
    t.CurMatch[1].CMstate = 0;
    t.CurMatch[1].CPstate = 0;
    t.CurMatch[1].SignTick = 0;
    t.RemindSeconds = 120;
    t.ServerTime = kNine - 60;
    // The last clock reply long ago, so the open list asks again; the clock steps each second.
    clock.Advance(200000);
    t.ServerTimeTick = 1;
    t.ServerTimeStepTick = clock.NowMs();
    t.ServerTimeReqTick = 0;
    MatchPanels& p = app.matchPanels;
    QTest::mousePress(&p.ImgShowMatch, Qt::LeftButton, {}, p.ImgShowMatch.rect().center());
    ASSERT_FALSE(p.Pic_matchDetail.isHidden());

    FromLobby(WM_LOBBY_IDLE);
    const size_t leftWith = server.Received().size();
    ASSERT_EQ(MessageType(server.Received().back()), MSG_SEAT_STATUS); // the leave message
    FromLobby(WM_LOBBY_RECONNECT);
    ASSERT_TRUE(TickUntil([&] { return server.Received().size() > leftWith; }));
    Tick(60); // three seconds of the pump at the next table, before its login reply

    const std::vector<GamePacket>& received = server.Received();
    EXPECT_EQ(MessageType(received[leftWith]), MessageType(state.net.LoginPacket));
    for (size_t i = leftWith; i < received.size(); ++i) {
        EXPECT_NE(MessageType(received[i]), MSG_MATCH_SIGNUP) << i;
        EXPECT_NE(MessageType(received[i]), MSG_SERVER_TIME_REQUEST) << i;
    }
}

// The ranking grows from its button in steps with events running between them; a leave in the
// third wait finds the first step's piece of the panel on show.
TEST_F(NextTableTest, ALeaveDuringTheRankingsZoomLeavesNoPieceOfIt) {
    SitDown();
    ListTournament();
    MatchPanels& p = app.matchPanels;
    bool shownAtTheLeave = false;
    DuringWait(3, [&] {
        shownAtTheLeave = !p.Pic_sortDetail.isHidden();
        FromLobby(WM_LOBBY_IDLE);
    });
    QTest::mousePress(&p.ImgShowSort, Qt::LeftButton, {}, p.ImgShowSort.rect().center());
    ASSERT_FALSE(waits.HookPending());
    ASSERT_TRUE(shownAtTheLeave);
    EXPECT_TRUE(p.Pic_sortDetail.isHidden());
    EXPECT_TRUE(p.Pic_matchDetail.isHidden());
    EXPECT_TRUE(p.ImgShowSort.isHidden());
}

// A seat's emoticon and a line that sets the chat button blinking, the button caught on its lit
// picture by the leave.
TEST_F(NextTableTest, SeatEmoticonsAndTheChatButtonsBlinkEndWithTheTable) {
    SitDown();
    std::mt19937 random(7);
    dispatcher.MsgDecode(test::ComputerChat(0, test::ChatKind::Emoticon, 0, random));
    dispatcher.MsgDecode(test::ComputerChat(0, test::ChatKind::Typed, 0, random));
    const auto chatButton = [&] { return test::ImageOf(form.AnNiu[1].Picture()); };
    const QImage normal = test::ResourceImage(state.pictures.AnNiuPicId[2]);
    const QImage lit = test::ResourceImage(state.pictures.AnNiuPicId[3]);
    ASSERT_TRUE(TickUntil([&] { return chatButton() == lit; }));
    const auto emoticonsShown = [&] {
        int shown = 0;
        for (const ucAniGIF* spot : form.ucAni_BBQS)
            shown += spot->isHidden() ? 0 : 1;
        return shown;
    };
    ASSERT_EQ(emoticonsShown(), 1);

    FromLobby(WM_LOBBY_IDLE);
    LogInAtTheNextTable();
    Tick(100);
    EXPECT_EQ(emoticonsShown(), 0);
    EXPECT_TRUE(chatButton() == normal);
}

// A whisper started at the first table: the first emoticon at the next goes to everybody.
TEST_F(NextTableTest, TheFirstEmoticonAtTheNextTableHasNoWhisperTarget) {
    SitDown();
    state.seats[1].SeatMask = 8;
    state.seats[1].UserName = QStringLiteral("bob");
    state.seating.Detail[1].username = QStringLiteral("bob");
    QTest::mouseClick(&form.Tou[1], Qt::LeftButton, {}, form.Tou[1].rect().center());
    ASSERT_EQ(state.chat.WhisperSeat, 8);

    FromLobby(WM_LOBBY_IDLE);
    LogInAtTheNextTable();
    QTest::mouseClick(&form.imgword1, Qt::LeftButton, {}, form.imgword1.rect().center());
    ucAniGIF& first = *app.emoticons.Picker().ucAni_DBQ[0];
    QTest::mouseClick(&first, Qt::LeftButton, {}, first.rect().center());
    ASSERT_TRUE(TickUntil([&] { return !ReceivedOfType(MSG_CHAT).empty(); }));
    const GamePacket emoticon = ReceivedOfType(MSG_CHAT).front();
    EXPECT_EQ(emoticon[6], kNextOwnMask);
    EXPECT_EQ(emoticon[10], 0);
}

} // namespace
} // namespace corvana
