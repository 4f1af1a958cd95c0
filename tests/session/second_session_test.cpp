// A second session after a full first one, as a table of routes out of a table and moments of
// that table: the first session has every window and panel open, the tournament list shown,
// chat, prize and purchase under way and the tournament's second tick armed; then it reaches its
// moment (between hands, the deal's flight, a calling turn, the player's own lead, the previous
// trick on show, the after-hand sequence, the ranking growing open, and with the link down after
// a reconnection attempt, between hands or in the player's own lead) and ends by one route. The
// new server drops the first connection of the second session between its login and the reply:
// that session has no accepted login, so nothing reconnects (no cycle, no reconnect message for
// the hand left), and the lobby's next "connect again" logs in afresh. After that login at the
// new server and 20 s of game time, what the client shows, runs, holds, sounds and
// sends must be what it showed, ran, held, sounded and sent in the 20 s after its very first
// login, before the player did anything. The comparison walks every widget and every armed timer
// of the process, so a window or a timer added later cannot slip past a list; the texts of what
// shows are compared too, and the table window is back on the screen. Then the new table plays:
// its first deal shows and the calling clock calls for the player.
#include "chat/forms/information.h"
#include "controls/kit/image_control.h"
#include "controls/kit/vb_timer.h"
#include "controls/move_word.h"
#include "protocol/message_catalogue.h"
#include "protocol/server_notice_message.h"
#include "session/session_fixture.h"
#include "shop/goods_requests.h"
#include "shop/prize_ranking_panel.h"
#include "shop/stake_information.h"
#include "support/pointer.h"
#include "support/socks_proxy/microsocks.h"
#include "support/table_server/hand_game.h"
#include "support/table_server/login_script.h"
#include "support/table_server/seat_chat.h"
#include "support/table_server/stand_in_match_play.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "table/frm_exit.h"
#include "table/frm_other_exit.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace corvana {
namespace {

using test::WaitUntil;

constexpr quint8 kOwnMask = 2;
constexpr quint8 kEastMask = 4;
// The game time after a login that is compared: 20 s of pump ticks.
constexpr int kComparedTicks = 20000 / Pump::kTickMs;

// A value of the client's state that something of a session can leave pending.
struct Pending {
    const char* name;
    qint64 (*read)(const ClientState&);
};

const Pending kPending[] = {
    {"prize.MyPrizeDue", [](const ClientState& s) -> qint64 { return s.prize.MyPrizeDue; }},
    {"prize.MyPrizeRolling", [](const ClientState& s) -> qint64 { return s.prize.MyPrizeRolling; }},
    {"prize.PoolRolling", [](const ClientState& s) -> qint64 { return s.prize.PoolRolling; }},
    {"prize.JadeShown", [](const ClientState& s) -> qint64 { return s.prize.JadeShown; }},
    {"prize.JadeActive", [](const ClientState& s) -> qint64 { return s.prize.JadeActive; }},
    {"prize.ScoreDue", [](const ClientState& s) -> qint64 { return s.prize.ScoreDue; }},
    {"prize.ReadyDue", [](const ClientState& s) -> qint64 { return s.prize.ReadyDue; }},
    {"chat.ChatBlink", [](const ClientState& s) -> qint64 { return s.chat.ChatBlink; }},
    {"chat.EmoticonShowing", [](const ClientState& s) -> qint64 { return s.chat.EmoticonShowing; }},
    {"chat.WhisperSeat", [](const ClientState& s) -> qint64 { return s.chat.WhisperSeat; }},
    {"chat.WhisperPrefix",
     [](const ClientState& s) -> qint64 { return s.chat.WhisperPrefix.size(); }},
    {"shop.g_buy_smoke_num", [](const ClientState& s) -> qint64 { return s.shop.g_buy_smoke_num; }},
    {"shop.g_start_buy_flg", [](const ClientState& s) -> qint64 { return s.shop.g_start_buy_flg; }},
    {"tournament.MatchListReady",
     [](const ClientState& s) -> qint64 { return s.tournament.MatchListReady; }},
    {"tournament.CurMatchNum",
     [](const ClientState& s) -> qint64 { return s.tournament.CurMatchNum(); }},
    {"tournament.RemindSeconds",
     [](const ClientState& s) -> qint64 { return s.tournament.RemindSeconds; }},
    {"tournament.SortRequestTick",
     [](const ClientState& s) -> qint64 { return s.tournament.SortRequestTick; }},
    {"match.LeavingTable", [](const ClientState& s) -> qint64 { return s.match.LeavingTable; }},
    {"hand.GameRunning", [](const ClientState& s) -> qint64 { return s.hand.GameRunning; }},
    {"hand.OwnTurn", [](const ClientState& s) -> qint64 { return s.hand.OwnTurn; }},
    {"view.CallPhase", [](const ClientState& s) -> qint64 { return s.view.CallPhase; }},
    {"view.MayAct", [](const ClientState& s) -> qint64 { return s.view.MayAct; }},
    {"seats[0].CardCount", [](const ClientState& s) -> qint64 { return s.seats[0].CardCount; }},
    {"clock.TurnClock", [](const ClientState& s) -> qint64 { return s.clock.TurnClock; }},
    {"clock.NextHandClock", [](const ClientState& s) -> qint64 { return s.clock.NextHandClock; }},
    {"shuffle.ShuffleWanted",
     [](const ClientState& s) -> qint64 { return s.shuffle.ShuffleWanted; }},
};

// What a widget on show reads: a label's caption, a list's lines, a box's text.
std::optional<QString> TextOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        QStringList lines;
        for (int row = 0; row < list->count(); ++row)
            lines << list->item(row)->text();
        return lines.join(u'\n');
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(&widget))
        return box->text();
    if (const auto* box = qobject_cast<const QTextEdit*>(&widget))
        return box->toPlainText();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&widget))
        return box->toPlainText();
    return std::nullopt;
}

// What the client is at one time: the widgets on show, the timers armed, the pending values, the
// sounds.
struct Look {
    std::vector<QPointer<QWidget>> shown;
    // The picture of every picture control on show.
    std::map<const QWidget*, QImage> pictures;
    // The text of every text control on show.
    std::map<const QWidget*, QString> texts;
    QStringList sounding;
    bool minimised = false;
    std::vector<QPointer<VbTimer>> armed;
    std::map<std::string, qint64> pending;
};

template <typename T> bool Holds(const std::vector<QPointer<T>>& list, const T* object) {
    return std::any_of(list.begin(), list.end(),
                       [object](const QPointer<T>& held) { return held.data() == object; });
}

// Enough of an object and its owners to find it in the code.
std::string Describe(const QObject* object) {
    QStringList parts;
    for (const QObject* o = object; o; o = o->parent()) {
        QString part = QString::fromLatin1(o->metaObject()->className());
        if (!o->objectName().isEmpty())
            part += u'#' + o->objectName();
        if (const auto* widget = qobject_cast<const QWidget*>(o)) {
            const QRect g = widget->geometry();
            part += QStringLiteral("[%1,%2 %3x%4]")
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height());
            if (widget->isWindow() && !widget->windowTitle().isEmpty())
                part += QStringLiteral(" \"%1\"").arg(widget->windowTitle());
        }
        parts << part;
    }
    return parts.join(QStringLiteral(" in ")).toStdString();
}

class SecondSession;

// Where the first session is when its route ends it.
enum class At : unsigned {
    BetweenHands = 1 << 0,
    DealFlight = 1 << 1,
    OwnCallingTurn = 1 << 2,
    OtherCallingTurn = 1 << 3,
    OwnLead = 1 << 4,
    PreviousTrickShown = 1 << 5,
    AfterHand = 1 << 6,
    ListZoom = 1 << 7,
    // The link dropped and the reconnection cycle has made an attempt that found no server.
    AttemptBetweenHands = 1 << 8,
    AttemptInOwnLead = 1 << 9,
};
// The moments with the link up.
constexpr unsigned kEveryMoment = 0xFF;
constexpr unsigned kAfterAnAttempt =
    static_cast<unsigned>(At::AttemptBetweenHands) | static_cast<unsigned>(At::AttemptInOwnLead);
constexpr unsigned kInHand =
    static_cast<unsigned>(At::DealFlight) | static_cast<unsigned>(At::OwnCallingTurn) |
    static_cast<unsigned>(At::OtherCallingTurn) | static_cast<unsigned>(At::OwnLead) |
    static_cast<unsigned>(At::PreviousTrickShown);

struct Route {
    const char* name;
    void (*end)(SecondSession&);
    unsigned reaches; // the moments it can come at
};

struct Moment {
    const char* name;
    At at;
    // Brings the session to its moment and ends it there by end.
    void (*reach)(SecondSession&, const std::function<void()>& end);
};

struct Case {
    Route route;
    Moment moment;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.route.name << " at " << c.moment.name;
}

class SecondSession : public test::SessionFixture, public testing::WithParamInterface<Case> {
public:
    // What the routes and moments reach.
    using SessionFixture::app;
    using SessionFixture::clock;
    using SessionFixture::connection;
    using SessionFixture::dispatcher;
    using SessionFixture::driver;
    using SessionFixture::form;
    using SessionFixture::FromLobby;
    using SessionFixture::reconnection;
    using SessionFixture::server;
    using SessionFixture::state;
    using SessionFixture::TickUntil;
    using SessionFixture::waits;

    void SetUp() override {
        SessionFixture::SetUp();
        ASSERT_TRUE(siteDir.isValid());
        site.AddFile(QString::fromLatin1(test::StandInTournament::kConfigPath),
                     test::StandInTournament::ConfigFile());
        ASSERT_TRUE(site.Listen());
        ASSERT_TRUE(next.Listen());
        QApplication::setActiveWindow(&form);
    }

    // The lobby asks for a connection to at, unless the route already did; the server there
    // accepts the login (after dropping the first connection before its reply, when told to) and
    // seats the player with three others; then 20 s of game time pass.
    void LogInAt(test::TableServer& at, bool dropBeforeReply = false) {
        state.connection.ServerPort = at.Port();
        if (!askedForNext)
            FromLobby(WM_LOBBY_RECONNECT);
        // Whatever comes before the login is the test's to judge, not the script's.
        ASSERT_TRUE(TickUntil([&] { return Logins(at) > 0; }));
        if (dropBeforeReply) {
            ASSERT_NO_FATAL_FAILURE(LoseTheLinkBeforeTheReply(at));
        }
        at.Append(test::SendStep{test::LoginReplyPacket()});
        for (int seat = 0; seat < kSeatCount; ++seat)
            at.Append(test::SendStep{PlayerRecord(static_cast<quint8>(1 << seat))});
        ASSERT_TRUE(TickUntil([&] { return state.seats[0].SeatMask == kOwnMask; }));
        Tick(kComparedTicks);
        ASSERT_TRUE(WaitUntil([&] { return HeardEverything(at); }))
            << "what the client wrote did not reach the server";
    }

    static int Logins(const test::TableServer& at) {
        const std::vector<GamePacket>& heard = at.Received();
        return static_cast<int>(std::count_if(heard.begin(), heard.end(), [](const GamePacket& p) {
            return MessageType(p) == MSG_LOGIN;
        }));
    }

    // The server drops the connection before it answers the login. Long enough for the link
    // check and a reconnection cycle's first attempt, nothing reconnects; then the lobby asks
    // again and the client logs in on a new connection.
    void LoseTheLinkBeforeTheReply(test::TableServer& at) {
        at.Append(test::CloseStep{});
        ASSERT_TRUE(WaitUntil([&] { return !connection.IsConnected(); }));
        Tick((frmReconnect::kAttemptMs + 500) / Pump::kTickMs);
        ASSERT_TRUE(WaitUntil([&] { return HeardEverything(at); }))
            << "what the client wrote did not reach the server";
        ASSERT_EQ(reconnection.Controller(), nullptr) << "the new session started a reconnection";
        const std::vector<GamePacket>& heard = at.Received();
        ASSERT_TRUE(std::none_of(heard.begin(), heard.end(), [](const GamePacket& packet) {
            return MessageType(packet) == MSG_RECONNECT;
        })) << "the new server heard a reconnect message";
        const int logins = Logins(at);
        FromLobby(WM_LOBBY_RECONNECT);
        ASSERT_TRUE(TickUntil([&] { return Logins(at) > logins; }));
    }

    // The server deals a hand of its own; the table, prepared anew for its first hand, shows it
    // and gives the player the calling turn, and the calling clock calls for the player.
    void PlayOnAt(test::TableServer& at) {
        for (const GamePacket& packet : test::HandGame(kOwnMask, 11).Start())
            at.Append(test::SendStep{packet});
        ASSERT_TRUE(TickUntil([&] { return form.Img_3[1].isVisible(); }))
            << "no calling turn at the new table";
        EXPECT_EQ(state.seats[0].CardCount, kHandSize);
        const auto called = [&] {
            const std::vector<GamePacket>& heard = at.Received();
            return std::any_of(heard.begin(), heard.end(), [](const GamePacket& packet) {
                return MessageType(packet) == MSG_CALL;
            });
        };
        EXPECT_TRUE(TickUntil(called, 15000 / Pump::kTickMs)) << "the calling clock did not call";
    }

    // The route asks the lobby's "connect again" for the next server itself.
    void AskForNext() {
        state.connection.ServerPort = next.Port();
        askedForNext = true;
        FromLobby(WM_LOBBY_RECONNECT);
    }

    // How often the client has asked the lobby to come back on the screen.
    int LobbyRestores() { return lobbies.Logged(QStringLiteral("restore")); }

    static GamePacket PlayerRecord(quint8 mask) {
        const int seat = std::countr_zero(mask);
        const QString name = mask == kOwnMask ? QStringLiteral("alice") : test::SeatName(seat);
        return test::ServerPacket(MSG_PLAYER_INFO)
            .Set("ownMask", kOwnMask)
            .Set("username", name)
            .Set("faceId", QStringLiteral("m3"))
            .Set("coins", 50000)
            .Set("uid",
                 mask == kOwnMask ? QStringLiteral("alice") : QStringLiteral("seat%1").arg(seat))
            .Set("seatMask", mask);
    }

    Look Now() const {
        Look look;
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible()) {
                look.shown.emplace_back(widget);
                if (const auto* control = qobject_cast<const ImageControl*>(widget))
                    look.pictures[widget] = control->Picture().toImage();
                if (const std::optional<QString> text = TextOf(*widget))
                    look.texts[widget] = *text;
            }
        for (VbTimer* timer : driver.ArmedTimers())
            look.armed.emplace_back(timer);
        for (const Pending& value : kPending)
            look.pending[value.name] = value.read(state);
        look.sounding = soundBackend.log().soundingBuffers;
        look.minimised = form.isMinimized();
        return look;
    }

    // The next packets of the hand the first server deals, up to and including the first that
    // holds: the deal, the calling turns and calls until the player has to decide.
    void DealUntil(const std::function<bool(const GamePacket&)>& last) {
        for (const GamePacket& packet : hand) {
            FromServer(packet);
            if (last(packet))
                return;
        }
        FAIL() << "the hand never got there";
    }

    void Deal() {
        DealUntil([](const GamePacket& packet) { return MessageType(packet) == MSG_DEAL; });
        ASSERT_TRUE(state.hand.GameRunning);
    }

    // The trick opens with the player to lead.
    void OwnLead() {
        ASSERT_NO_FATAL_FAILURE(Deal());
        FromServer(test::ServerPacket(MSG_PLAYED)
                       .Set("seat", kOwnMask)
                       .Set("next", kOwnMask)
                       .Set("kind", test::played_kind::kClosedWinnerNext)
                       .Set("token", 1));
        ASSERT_TRUE(state.hand.OwnTurn && state.view.MayAct) << "no own lead";
    }

    // A packet from the first server, handled once the pump has taken it.
    void FromServer(const GamePacket& packet) {
        server.Append(test::SendStep{packet});
        TickUntil([] { return false; }, 6); // arrives, and the pump takes one every other tick
    }

    // The tournament's configuration from the site, then the runs and the player's runs, and the
    // list opened.
    void OpenTournament() {
        const QString url =
            site.Url(QString::fromLatin1(test::StandInTournament::kConfigPath)).toString();
        for (const GamePacket& packet : test::StandInTournament::Opening(url, 100))
            FromServer(packet);
        ASSERT_TRUE(TickUntil([&] { return state.tournament.MatchCfgLoaded; }, 2500));
        test::StandInMatchRuns runs(test::StandInTournament::ServerClock(),
                                    QStringLiteral("alice"));
        for (const GamePacket& packet : runs.Opening())
            FromServer(packet);
        FromServer(test::StandInMatchPlay(runs).MyList()); // the player's runs build the list
        ASSERT_TRUE(TickUntil([&] { return state.tournament.MatchListReady; }));
        app.matchControls.ImgShowMatch_MouseDown();
        ASSERT_FALSE(app.matchPanels.Pic_matchDetail.isHidden());
        rankedRun = runs.Runs().front().cid;
    }

    // Every side window of the table and every panel on its surface, opened as the player
    // opens them.
    void OpenWindows() {
        // The site's catalogue offers cigarettes, so the purchase panel opens.
        state.goods.GoodsInfo.resize(kCigarettes + 1);
        state.goods.GoodsInfo[kCigarettes].PId = kCigarettes;
        state.goods.GoodsInfo[kCigarettes].PPrice = 10;
        NamedWindows opened = OpenSideWindows();
        // The chat history, the stock phrases and the emoticon picker share their place: each
        // puts the others away, so the picker, opened last, is the one on show.
        QTest::mouseClick(&form.imgword2, Qt::LeftButton);
        QTest::mouseClick(&form.imgword1, Qt::LeftButton);
        app.playerCard.Tou_MouseMove(1);
        Img_yan_Click(form);
        bt_prizesort_Click(form, state);
        app.purchase.Img_buy_bt_Click();
        opened.insert(opened.end(), {{"emoticon picker", app.emoticons.PickerIfCreated()},
                                     {"player card", app.playerCard.WindowIfCreated()},
                                     {"stake information", &form.Pic_chipinfo},
                                     {"prize ranking", &form.Pic_prizesort},
                                     {"purchase", &form.Pic_buy},
                                     {"tournament list", &app.matchPanels.Pic_matchDetail}});
        for (const auto& [name, window] : opened)
            EXPECT_TRUE(window && window->isVisible()) << name << " did not open";
    }

    using NamedWindows = std::vector<std::pair<const char*, QWidget*>>;

    // The windows of the toolbar's buttons (history, sound, score, records, rules, exit), the
    // prize exchange and the goods, opened as the player opens them; all but the history, by name.
    NamedWindows OpenSideWindows() {
        for (const int toolbar : {1, 3, 5, 6, 7, 8})
            QTest::mouseClick(&form.AnNiu[toolbar], Qt::LeftButton);
        app.exchange.ImgJadeExch_MouseUp();
        app.goods.Bank_Click();
        return {
            {"sound settings", app.soundSettings.WindowIfCreated()},
            {"score sheet", app.records.ScoreIfCreated()},
            {"records", app.records.HeroIfCreated()},
            {"rules", app.rules.WindowIfCreated()},
            {"exit confirmation", app.exitConfirmation.WindowIfCreated()},
            {"prize exchange", &app.exchange.Window()},
            {"goods", &app.goods.Window()},
        };
    }

    // A click on a player's head begins a whisper to him; first, while no panel covers it.
    void BeginWhisper() {
        const QPoint head = test::CentreOf(form.Pic1, form.Tou[1]);
        ASSERT_EQ(form.Pic1.childAt(head), &form.Tou[1]);
        test::ClickAt(form.Pic1, head, Qt::LeftButton);
        EXPECT_NE(state.chat.WhisperSeat, 0) << "no whisper";
    }

    // An emoticon on a seat, the chat button blinking, an order for cigarettes
    // in a hand, the jackpot rolling, an own prize waiting and a marquee line scrolling.
    void StartEverything() {
        state.shop.g_start_buy_flg = true; // a hand is under way
        app.purchase.Img_buy_buy_bt_Click();
        EXPECT_GT(state.shop.g_buy_smoke_num, 0) << "no order";
        FromServer(test::ServerPacket(MSG_MARQUEE).Set("text", QStringLiteral("今晚八点决赛")));
        EXPECT_FALSE(app.matchPanels.moveWord1.ShownText().isEmpty()) << "no marquee line";

        std::mt19937 random(7);
        FromServer(test::ServerPacket(MSG_SERVER_NOTICE)
                       .Set("mode", kNoticeJackpot)
                       .Set("text", QStringLiteral("9999")));
        FromServer(test::ServerPacket(MSG_SERVER_NOTICE)
                       .Set("mode", kNoticeOwnPrize)
                       .Set("awardText", QStringLiteral("1;2345;0;0")));
        EXPECT_TRUE(state.prize.MyPrizeDue) << "no own prize";
        // Straight to the handler: the roll, the emoticon and the blink are short, and the
        // pump would run them out while it takes packets.
        dispatcher.MsgDecode(test::ServerPacket(MSG_SERVER_NOTICE)
                                 .Set("mode", kNoticeJackpot)
                                 .Set("text", QStringLiteral("123456")));
        EXPECT_TRUE(state.prize.PoolRolling) << "no jackpot roll";
        const int east = std::countr_zero(kEastMask);
        dispatcher.MsgDecode(test::ComputerChat(east, test::ChatKind::Emoticon, 0, random));
        EXPECT_TRUE(state.chat.EmoticonShowing) << "no emoticon";
        dispatcher.MsgDecode(test::ComputerChat(east, test::ChatKind::Typed, 0, random));
        EXPECT_TRUE(state.chat.ChatBlink) << "no blink";
    }

    // The second tick at a run's sign-up window, so its next tick signs up, and the clock
    // request due: the next tick asks the server again.
    void ArmSecondTick() {
        TournamentState& t = state.tournament;
        t.RemindSeconds = 24 * 3600;
        for (MatchRun& run : t.CurMatch)
            run.SignTick = 0;
        t.ServerTimeStepTick = 1; // a second has long passed
    }

    QTemporaryDir siteDir;
    test::WebSite site{siteDir.path()};
    test::TableServer next; // the server of the second session
    bool askedForNext = false;
    qint32 rankedRun = 0;
    // The hand the first server deals: the deal, then the calling round until the player's turn.
    std::vector<GamePacket> hand = test::HandGame(kOwnMask, 3).Start();
};

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

void OpenAndConfirmExit(SecondSession& s) {
    // The deal unloads a confirmation that was open, so the player opens it again.
    if (frmExit* open = s.app.exitConfirmation.WindowIfCreated(); !open || !open->isVisible())
        Click(s.form.AnNiu[8]);
    frmExit* window = s.app.exitConfirmation.WindowIfCreated();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    Click(window->pbCloseMe);
}

// The server's notice, answered by one of its buttons.
frmOtherExit* Notice(SecondSession& s, const GamePacket& packet) {
    s.FromServer(packet);
    frmOtherExit* notice = s.app.otherExit.WindowIfCreated();
    EXPECT_TRUE(notice && notice->isVisible()) << "no notice";
    return notice;
}

// The player's own seat removed for want of coins, as the server tells it.
GamePacket CoinShortagePacket() {
    return test::ServerPacket(MSG_TABLE_STATUS)
        .Set("kind", 3)
        .Set("stayMask", 15 & ~kOwnMask)
        .Set("noticeMask", 0);
}

// The server's connection drops and the reconnection cycle starts.
void DropLink(SecondSession& s) {
    s.server.Append(test::CloseStep{});
    ASSERT_TRUE(WaitUntil([&] { return !s.connection.IsConnected(); }));
    ASSERT_TRUE(s.TickUntil([&] { return s.reconnection.Controller() != nullptr; }, 10));
}

// The link drops and the cycle's first attempt finds no server: from then on the login packet
// is the reconnect message for the hand of this table.
void FailedReconnectionAttempt(SecondSession& s) {
    const quint16 serverPort = s.state.connection.ServerPort;
    s.state.connection.ServerPort = test::FreeLoopbackPort();
    ASSERT_NO_FATAL_FAILURE(DropLink(s));
    s.driver.Advance(frmReconnect::kStartMs);
    s.driver.Advance(frmReconnect::kAttemptMs);
    ASSERT_EQ(s.reconnection.Controller()->ReconnectCount, 1);
    ASSERT_TRUE(WaitUntil([&] {
        return s.connection.Socket().state() == QAbstractSocket::UnconnectedState;
    })) << "the attempt found a server";
    ASSERT_EQ(MessageType(s.state.net.LoginPacket), MSG_RECONNECT);
    s.state.connection.ServerPort = serverPort;
}

GamePacket ServerNoticePacket() {
    return test::ServerPacket(MSG_NOTICE).Set("text", QStringLiteral("服务器维护"));
}

// Which moments each route can come at, and why it cannot come at the others:
// - the lobby's idle query leaves only when no hand runs (in a hand it is answered "busy");
// - during the deal's flight the pump tick that deals is the one that would take server
//   messages and count the watchdog and the link check, and the start button is locked, so only
//   the lobby's requests come then; the exit confirmation opened during the flight is the
//   registry's case, tested with the windows the deal unloads;
// - the start button leaves after looking at the table only between hands: in a hand it is
//   locked;
// - after a reconnection attempt the link is down: no message of the server comes (no coin
//   shortage, no notice, so no start button after looking either), the dropped-link route is the
//   lobby's leave there, and the lobby's order never finds the connection open for a pause;
// - "connect again" while the link is down and the seat held, before an attempt as after one,
//   resumes the hand instead of ending the session (tests/session/reconnection_test.cpp).
const Route kRoutes[] = {
    {"ExitConfirmation", OpenAndConfirmExit,
     (kEveryMoment & ~static_cast<unsigned>(At::DealFlight)) | kAfterAnAttempt},
    {"LobbyLeaveNow", [](SecondSession& s) { s.FromLobby(WM_LOBBY_IDLE); },
     kEveryMoment | kAfterAnAttempt},
    {"LobbyIdle", [](SecondSession& s) { s.FromLobby(WM_LOBBY_QUERY); },
     static_cast<unsigned>(At::BetweenHands) | static_cast<unsigned>(At::AfterHand) |
         static_cast<unsigned>(At::ListZoom) | static_cast<unsigned>(At::AttemptBetweenHands)},
    {"CoinShortage",
     [](SecondSession& s) {
         frmOtherExit* notice = Notice(s, CoinShortagePacket());
         ASSERT_NE(notice, nullptr);
         Click(notice->imgOK); // back to the lobby
     },
     kEveryMoment & ~static_cast<unsigned>(At::DealFlight)},
    {"ServerNotice",
     [](SecondSession& s) {
         frmOtherExit* notice = Notice(s, ServerNoticePacket());
         ASSERT_NE(notice, nullptr);
         Click(notice->imgOK);
     },
     kEveryMoment & ~static_cast<unsigned>(At::DealFlight)},
    {"Watchdog",
     [](SecondSession& s) {
         // The server goes quiet in the middle of a hand: the next packet it sends finds the
         // watchdog at its limit.
         s.state.hand.GameRunning = true;
         s.state.session.WatchdogTicks = Pump::kWatchdogLimit - 1;
         const auto epoch = s.state.session.Epoch;
         s.server.Append(test::SendStep{test::ServerPacket(MSG_SERVER_NOTICE)
                                            .Set("mode", kNoticeJackpot)
                                            .Set("text", QStringLiteral("123456"))});
         ASSERT_TRUE(s.TickUntil([&] { return s.state.session.Epoch != epoch; }));
     },
     (kEveryMoment & ~static_cast<unsigned>(At::DealFlight)) | kAfterAnAttempt},
    {"DroppedLinkThenLobbyLeave",
     [](SecondSession& s) {
         // The connection drops, the reconnection cycle starts, and the lobby orders the leave
         // before it gets through.
         ASSERT_NO_FATAL_FAILURE(DropLink(s));
         s.FromLobby(WM_LOBBY_IDLE);
     },
     kEveryMoment & ~static_cast<unsigned>(At::DealFlight)},
    {"StartButtonAfterLooking",
     [](SecondSession& s) {
         frmOtherExit* notice = Notice(s, ServerNoticePacket());
         ASSERT_NE(notice, nullptr);
         Click(notice->imgCancel); // look at the table
         ASSERT_TRUE(s.state.seating.LeaveOnStart);
         Click(s.form.AnNiu[kStartButton]);
         ASSERT_FALSE(s.state.seating.LeaveOnStart) << "the start button did not leave";
     },
     static_cast<unsigned>(At::BetweenHands) | static_cast<unsigned>(At::AfterHand) |
         static_cast<unsigned>(At::ListZoom)},
    {"ConnectAgainWhileSeated", [](SecondSession& s) { s.AskForNext(); }, kEveryMoment},
    {"ConnectAgainInTheLeavesPause",
     [](SecondSession& s) {
         // The lobby orders the leave, and while its message is on its way to the server the
         // lobby already sends the player to the next table.
         s.waits.DuringNextWait([&s] { s.AskForNext(); });
         s.FromLobby(WM_LOBBY_IDLE);
         ASSERT_FALSE(s.waits.HookPending()) << "the leave did not pause";
     },
     static_cast<unsigned>(At::BetweenHands) | static_cast<unsigned>(At::OwnLead)},
    {"ConnectAgainInTheConfirmationsCloseWait",
     [](SecondSession& s) {
         // The player confirms the leave, and while its connection closes the lobby already
         // sends him to the next table: the lobby's order waits until the confirmation's leave
         // is done (the screen handed back to the lobby), so neither undoes the other.
         s.waits.DuringNextWait([&s] { s.waits.DuringNextWait([&s] { s.AskForNext(); }); });
         const int restores = s.LobbyRestores();
         OpenAndConfirmExit(s);
         ASSERT_FALSE(s.waits.HookPending()) << "the leave did not close its connection";
         EXPECT_EQ(s.next.Connections(), 0) << "the lobby's order ran inside the leave";
         EXPECT_EQ(s.LobbyRestores(), restores + 1) << "the screen did not go back to the lobby";
     },
     static_cast<unsigned>(At::BetweenHands) | static_cast<unsigned>(At::OwnLead) |
         kAfterAnAttempt},
};

const Moment kMoments[] = {
    {"BetweenHands", At::BetweenHands,
     [](SecondSession&, const std::function<void()>& end) { end(); }},
    {"DealFlight", At::DealFlight,
     [](SecondSession& s, const std::function<void()>& end) {
         s.waits.DuringNextWait(end);
         s.DealUntil([](const GamePacket& packet) { return MessageType(packet) == MSG_DEAL; });
         ASSERT_FALSE(s.waits.HookPending()) << "the deal did not fly";
     }},
    {"OwnCallingTurn", At::OwnCallingTurn,
     [](SecondSession& s, const std::function<void()>& end) {
         s.DealUntil([&](const GamePacket&) { return s.form.Img_3[1].isVisible(); });
         ASSERT_TRUE(s.state.view.CallPhase);
         end();
     }},
    {"OtherCallingTurn", At::OtherCallingTurn,
     [](SecondSession& s, const std::function<void()>& end) {
         s.DealUntil([&](const GamePacket& packet) {
             return MessageType(packet) == MSG_CALL_TURN && packet[6] != kOwnMask;
         });
         ASSERT_TRUE(s.state.view.CallPhase);
         ASSERT_FALSE(s.form.Img_3[1].isVisible());
         end();
     }},
    {"OwnLead", At::OwnLead,
     [](SecondSession& s, const std::function<void()>& end) {
         ASSERT_NO_FATAL_FAILURE(s.OwnLead());
         end();
     }},
    {"PreviousTrickShown", At::PreviousTrickShown,
     [](SecondSession& s, const std::function<void()>& end) {
         ASSERT_NO_FATAL_FAILURE(s.OwnLead());
         Click(s.form.Operation[4]); // the previous trick, for a few seconds
         ASSERT_TRUE(s.form.Timerformer.Enabled());
         end();
     }},
    {"AfterHand", At::AfterHand,
     [](SecondSession& s, const std::function<void()>& end) {
         // The sheet is due after the hand, and the own prize's roll comes first; the start
         // button then arms the ready message.
         s.state.prize.ScoreDue = true;
         s.state.settle.ScoreDueTime = s.clock.NowMs();
         ASSERT_TRUE(s.TickUntil([&] { return s.state.prize.MyPrizeRolling; }));
         s.app.afterHand.StopJadeNum();
         ASSERT_TRUE(s.state.prize.ReadyDue);
         end();
     }},
    {"ListZoom", At::ListZoom,
     [](SecondSession& s, const std::function<void()>& end) {
         // The route runs while the ranking panel grows open from its button.
         s.app.matchPanels.ListSort.setTag(QString::number(s.rankedRun));
         s.waits.DuringNextWait(end);
         s.app.matchControls.ImgShowSort_MouseDown();
         ASSERT_FALSE(s.waits.HookPending()) << "the ranking opened without growing";
     }},
    {"AfterAnAttemptBetweenHands", At::AttemptBetweenHands,
     [](SecondSession& s, const std::function<void()>& end) {
         ASSERT_NO_FATAL_FAILURE(FailedReconnectionAttempt(s));
         end();
     }},
    {"AfterAnAttemptInOwnLead", At::AttemptInOwnLead,
     [](SecondSession& s, const std::function<void()>& end) {
         ASSERT_NO_FATAL_FAILURE(s.OwnLead());
         ASSERT_NO_FATAL_FAILURE(FailedReconnectionAttempt(s));
         end();
     }},
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Route& route : kRoutes)
        for (const Moment& moment : kMoments)
            if (route.reaches & static_cast<unsigned>(moment.at))
                cases.push_back({route, moment});
    return cases;
}

TEST_P(SecondSession, StartsAsCleanAsTheFirst) {
    ASSERT_NO_FATAL_FAILURE(LogInAt(server));
    const Look fresh = Now();
    const std::vector<GamePacket> freshPackets = server.Received();

    ASSERT_NO_FATAL_FAILURE(BeginWhisper());
    ASSERT_NO_FATAL_FAILURE(OpenTournament());
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    ASSERT_NO_FATAL_FAILURE(StartEverything());

    const Case& c = GetParam();
    c.moment.reach(*this, [&] {
        ArmSecondTick();
        c.route.end(*this);
    });
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(LogInAt(next, true));
    const Look second = Now();

    // Each leftover is named once, by its outermost widget that is left over.
    std::set<const QObject*> leftOver;
    for (const QPointer<QWidget>& widget : second.shown)
        if (widget && !Holds(fresh.shown, widget.data()))
            leftOver.insert(widget.data());
    const auto insideLeftOver = [&leftOver](const QObject* object) {
        for (const QObject* o = object->parent(); o; o = o->parent())
            if (leftOver.contains(o))
                return true;
        return false;
    };
    for (const QObject* widget : leftOver)
        if (!insideLeftOver(widget))
            ADD_FAILURE() << "still on show: " << Describe(widget);
    for (const auto& [control, picture] : second.pictures)
        if (Holds(fresh.shown, control) && fresh.pictures.contains(control) &&
            fresh.pictures.at(control) != picture)
            ADD_FAILURE() << "shows another picture: " << Describe(control);
    for (const auto& [control, text] : second.texts)
        if (fresh.texts.contains(control) && fresh.texts.at(control) != text)
            ADD_FAILURE() << "reads \"" << text.toStdString() << "\" instead of \""
                          << fresh.texts.at(control).toStdString() << "\": " << Describe(control);
    for (const QPointer<VbTimer>& timer : second.armed)
        if (timer && !Holds(fresh.armed, timer.data()) && !insideLeftOver(timer))
            ADD_FAILURE() << "still running: timer " << Describe(timer);
    for (const auto& [name, value] : second.pending)
        EXPECT_EQ(value, fresh.pending.at(name)) << name << " left over";
    EXPECT_EQ(second.sounding, fresh.sounding) << "sounds";
    EXPECT_EQ(second.minimised, fresh.minimised) << "the table window did not come back";

    // The new server hears the login alone on the connection it dropped, then the login again,
    // then in 20 s what the fresh session sent in its first 20 s: no call, play, ready, order or
    // sign-up of the old table.
    const std::vector<GamePacket>& heard = next.Received();
    ASSERT_GE(heard.size(), 2u);
    for (size_t login = 0; login < 2; ++login)
        EXPECT_EQ(heard[login], freshPackets.front()) << "type " << int(MessageType(heard[login]));
    std::vector<int> types;
    std::vector<int> freshTypes;
    for (auto packet = heard.begin() + 1; packet != heard.end(); ++packet)
        types.push_back(MessageType(*packet));
    for (const GamePacket& packet : freshPackets)
        freshTypes.push_back(MessageType(packet));
    EXPECT_EQ(types, freshTypes);

    ASSERT_NO_FATAL_FAILURE(PlayOnAt(next));
}

// The lobby's "connect again" was answered and the login reply comes while the ranking grows
// open: the login starts a new session, so the panel that its reset emptied stays shut.
using LoginDuringZoom = SecondSession;

TEST_F(LoginDuringZoom, ThePanelTheLoginEmptiedDoesNotGrowOpen) {
    ASSERT_NO_FATAL_FAILURE(LogInAt(server));
    ASSERT_NO_FATAL_FAILURE(OpenTournament());
    app.matchPanels.ListSort.setTag(QString::number(rankedRun));
    waits.DuringNextWait([this] { dispatcher.MsgDecode(test::LoginReplyPacket()); });
    app.matchControls.ImgShowSort_MouseDown();
    ASSERT_FALSE(waits.HookPending()) << "the ranking opened without growing";
    EXPECT_TRUE(app.matchPanels.Pic_sortDetail.isHidden());
}

// While the login is pending the player opens the side windows (the chat history among them);
// the accepted login starts his session and leaves them open.
using LoginWhilePending = SecondSession;

TEST_F(LoginWhilePending, LeavesTheSideWindowsThePlayerOpenedOpen) {
    FromLobby(WM_LOBBY_RECONNECT);
    ASSERT_TRUE(TickUntil([&] { return !ReceivedOfType(MSG_LOGIN).empty(); }));
    NamedWindows opened = OpenSideWindows();
    opened.emplace_back("chat history", &app.talk);
    for (const auto& [name, window] : opened)
        ASSERT_TRUE(window && window->isVisible()) << name << " did not open";

    server.Append(test::SendStep{test::LoginReplyPacket()});
    ASSERT_TRUE(TickUntil([&] { return state.session.LoggedIn; }));
    for (const auto& [name, window] : opened)
        EXPECT_TRUE(window->isVisible()) << name << " was put away by the login";
}

// Marquee lines need no tournament configuration: at a table without one they show all the
// same, and none of the table left comes back with them.
using MarqueeAtTheNextTable = SecondSession;

TEST_F(MarqueeAtTheNextTable, ALineShowsWithoutAConfigurationAndAloneOnTheStrip) {
    ASSERT_NO_FATAL_FAILURE(LogInAt(server));
    ASSERT_NO_FATAL_FAILURE(OpenTournament());
    for (const char* line : {"first table, one", "first table, two"})
        FromServer(test::ServerPacket(MSG_MARQUEE).Set("text", QString::fromUtf8(line)));
    FromLobby(WM_LOBBY_IDLE);
    ASSERT_NO_FATAL_FAILURE(LogInAt(next));

    const moveWord& marquee = app.matchPanels.moveWord1;
    next.Append(
        test::SendStep{test::ServerPacket(MSG_MARQUEE).Set("text", QStringLiteral("比赛"))});
    ASSERT_TRUE(TickUntil([&] { return !marquee.ShownText().isEmpty(); }));
    EXPECT_TRUE(marquee.isVisible()) << "the line scrolls unseen";
    EXPECT_EQ(marquee.ShownText(), QStringLiteral("比赛"));
    Tick(1000); // long enough for a second line, were one queued
    EXPECT_EQ(marquee.ShownText(), QStringLiteral("比赛"));
}

INSTANTIATE_TEST_SUITE_P(RoutesAtMoments, SecondSession, testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             return std::string(info.param.route.name) + "At" +
                                    info.param.moment.name;
                         });

} // namespace
} // namespace corvana
