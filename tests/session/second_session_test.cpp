// A second session after a full first one: the first has every window and panel open, the
// tournament list and ranking shown, chat, prize and purchase under way and the tournament's
// second tick armed, and ends by one of the routes out of a table while the ranking still grows
// open. After a login at a new server, what the client shows, runs, holds and sends must be what
// it showed, ran, held and sent right after its very first login, before the player did anything.
// The comparison walks every widget and every armed timer of the process, so a window or a timer
// added later cannot slip past a list.
#include "chat/forms/information.h"
#include "controls/kit/image_control.h"
#include "controls/kit/vb_timer.h"
#include "protocol/message_catalogue.h"
#include "protocol/server_notice_message.h"
#include "session/session_fixture.h"
#include "shop/goods_requests.h"
#include "shop/prize_ranking_panel.h"
#include "shop/stake_information.h"
#include "support/pointer.h"
#include "support/table_server/login_script.h"
#include "support/table_server/seat_chat.h"
#include "support/table_server/stand_in_match_play.h"
#include "support/table_server/stand_in_match_runs.h"
#include "support/table_server/stand_in_tournament.h"
#include "support/table_server/web_site.h"
#include "table/frm_exit.h"
#include "table/frm_other_exit.h"

#include <QApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <bit>
#include <map>
#include <set>
#include <string>

namespace corvana {
namespace {

using test::WaitUntil;

constexpr quint8 kOwnMask = 2;
constexpr quint8 kEastMask = 4;
// Pump ticks after a login reply in which the client asks the server for what it needs.
constexpr int kSettleTicks = 40;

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
};

// One moment of the client: the widgets on show, the timers armed, the pending values.
struct Moment {
    std::vector<QPointer<QWidget>> shown;
    // The picture of every picture control on show.
    std::map<const QWidget*, QImage> pictures;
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

struct Route {
    const char* name;
    // Ends the first session; runs while the ranking panel grows open.
    void (*end)(SecondSession&);
};

void PrintTo(const Route& route, std::ostream* os) {
    *os << route.name;
}

class SecondSession : public test::SessionFixture, public testing::WithParamInterface<Route> {
public:
    // What the routes reach.
    using SessionFixture::app;
    using SessionFixture::connection;
    using SessionFixture::dispatcher;
    using SessionFixture::FromLobby;
    using SessionFixture::reconnection;
    using SessionFixture::server;
    using SessionFixture::state;
    using SessionFixture::TickUntil;

    void SetUp() override {
        SessionFixture::SetUp();
        ASSERT_TRUE(siteDir.isValid());
        site.AddFile(QString::fromLatin1(test::StandInTournament::kConfigPath),
                     test::StandInTournament::ConfigFile());
        ASSERT_TRUE(site.Listen());
        ASSERT_TRUE(next.Listen());
        QApplication::setActiveWindow(&form);
    }

    // The lobby asks for a connection to at; the server there accepts the login and seats the
    // player with three others; then the pump runs a while.
    void LogInAt(test::TableServer& at) {
        state.connection.ServerPort = at.Port();
        FromLobby(WM_LOBBY_RECONNECT);
        // Whatever comes before the login is the test's to judge, not the script's.
        ASSERT_TRUE(TickUntil([&] {
            const std::vector<GamePacket>& heard = at.Received();
            return std::any_of(heard.begin(), heard.end(), [](const GamePacket& packet) {
                return MessageType(packet) == MSG_LOGIN;
            });
        }));
        at.Append(test::SendStep{test::LoginReplyPacket()});
        for (int seat = 0; seat < kSeatCount; ++seat)
            at.Append(test::SendStep{PlayerRecord(static_cast<quint8>(1 << seat))});
        ASSERT_TRUE(TickUntil([&] { return state.seats[0].SeatMask == kOwnMask; }));
        Tick(kSettleTicks);
    }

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

    Moment Now() const {
        Moment moment;
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible()) {
                moment.shown.emplace_back(widget);
                if (const auto* control = qobject_cast<const ImageControl*>(widget))
                    moment.pictures[widget] = control->Picture().toImage();
            }
        for (VbTimer* timer : driver.ArmedTimers())
            moment.armed.emplace_back(timer);
        for (const Pending& value : kPending)
            moment.pending[value.name] = value.read(state);
        return moment;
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
        for (const int toolbar : {1, 3, 5, 6, 7, 8}) // history, sound, score, records, rules, exit
            QTest::mouseClick(&form.AnNiu[toolbar], Qt::LeftButton);
        // The chat history, the stock phrases and the emoticon picker share their place: each
        // puts the others away, so the picker, opened last, is the one on show.
        QTest::mouseClick(&form.imgword2, Qt::LeftButton);
        QTest::mouseClick(&form.imgword1, Qt::LeftButton);
        app.playerCard.Tou_MouseMove(1);
        app.exchange.ImgJadeExch_MouseUp();
        app.goods.Bank_Click();
        Img_yan_Click(form);
        bt_prizesort_Click(form, state);
        app.purchase.Img_buy_bt_Click();
        const std::pair<const char*, QWidget*> opened[] = {
            {"sound settings", app.soundSettings.WindowIfCreated()},
            {"score sheet", app.records.ScoreIfCreated()},
            {"records", app.records.HeroIfCreated()},
            {"rules", app.rules.WindowIfCreated()},
            {"exit confirmation", app.exitConfirmation.WindowIfCreated()},
            {"emoticon picker", app.emoticons.PickerIfCreated()},
            {"player card", app.playerCard.WindowIfCreated()},
            {"prize exchange", &app.exchange.Window()},
            {"goods", &app.goods.Window()},
            {"stake information", &form.Pic_chipinfo},
            {"prize ranking", &form.Pic_prizesort},
            {"purchase", &form.Pic_buy},
            {"tournament list", &app.matchPanels.Pic_matchDetail},
        };
        for (const auto& [name, window] : opened)
            EXPECT_TRUE(window && window->isVisible()) << name << " did not open";
    }

    // A click on a player's head begins a whisper to him; first, while no panel covers it.
    void BeginWhisper() {
        const QPoint head = test::CentreOf(form.Pic1, form.Tou[1]);
        ASSERT_EQ(form.Pic1.childAt(head), &form.Tou[1]);
        test::ClickAt(form.Pic1, head, Qt::LeftButton);
        EXPECT_NE(state.chat.WhisperSeat, 0) << "no whisper";
    }

    // An emoticon on a seat, the chat button blinking, an order for cigarettes
    // in a hand, the jackpot rolling and an own prize waiting.
    void StartEverything() {
        state.shop.g_start_buy_flg = true; // a hand is under way
        app.purchase.Img_buy_buy_bt_Click();
        EXPECT_GT(state.shop.g_buy_smoke_num, 0) << "no order";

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
    qint32 rankedRun = 0;
};

void Click(QWidget& widget) {
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

const Route kRoutes[] = {
    {"ExitConfirmation",
     [](SecondSession& s) {
         frmExit* window = s.app.exitConfirmation.WindowIfCreated();
         ASSERT_NE(window, nullptr);
         Click(window->pbCloseMe);
     }},
    {"LobbyLeaveNow", [](SecondSession& s) { s.FromLobby(WM_LOBBY_IDLE); }},
    {"LobbyIdle", [](SecondSession& s) { s.FromLobby(WM_LOBBY_QUERY); }},
    {"CoinShortage",
     [](SecondSession& s) {
         s.dispatcher.MsgDecode(test::ServerPacket(MSG_TABLE_STATUS)
                                    .Set("kind", 3)
                                    .Set("stayMask", 15 & ~kOwnMask)
                                    .Set("noticeMask", 0));
         frmOtherExit* notice = s.app.otherExit.WindowIfCreated();
         ASSERT_NE(notice, nullptr);
         Click(notice->imgOK); // back to the lobby
     }},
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
     }},
    {"DroppedLinkThenLobby",
     [](SecondSession& s) {
         // The connection drops, the reconnection cycle starts, and the lobby sends the player
         // to another table before it gets through.
         s.server.Append(test::CloseStep{});
         ASSERT_TRUE(WaitUntil([&] { return !s.connection.IsConnected(); }));
         ASSERT_TRUE(s.TickUntil([&] { return s.reconnection.Controller() != nullptr; }, 10));
         s.FromLobby(WM_LOBBY_IDLE);
     }},
};

TEST_P(SecondSession, StartsAsCleanAsTheFirst) {
    ASSERT_NO_FATAL_FAILURE(LogInAt(server));
    const Moment fresh = Now();
    const std::vector<GamePacket> freshPackets = server.Received();

    ASSERT_NO_FATAL_FAILURE(BeginWhisper());
    ASSERT_NO_FATAL_FAILURE(OpenTournament());
    ASSERT_NO_FATAL_FAILURE(OpenWindows());
    ASSERT_NO_FATAL_FAILURE(StartEverything());

    // The route runs while the ranking panel grows open from its button.
    app.matchPanels.ListSort.setTag(QString::number(rankedRun));
    waits.DuringNextWait([&] {
        ArmSecondTick();
        GetParam().end(*this);
    });
    app.matchControls.ImgShowSort_MouseDown();
    ASSERT_FALSE(waits.HookPending()) << "the ranking opened without growing";
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(LogInAt(next));
    const Moment second = Now();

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
    for (const QPointer<VbTimer>& timer : second.armed)
        if (timer && !Holds(fresh.armed, timer.data()) && !insideLeftOver(timer))
            ADD_FAILURE() << "still running: timer " << Describe(timer);
    for (const auto& [name, value] : second.pending)
        EXPECT_EQ(value, fresh.pending.at(name)) << name << " left over";

    // The new server hears the login first, then what the fresh session asked for.
    const std::vector<GamePacket>& heard = next.Received();
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), freshPackets.front()) << "type " << int(MessageType(heard.front()));
    std::vector<int> types;
    std::vector<int> freshTypes;
    for (const GamePacket& packet : heard)
        types.push_back(MessageType(packet));
    for (const GamePacket& packet : freshPackets)
        freshTypes.push_back(MessageType(packet));
    EXPECT_EQ(types, freshTypes);
}

INSTANTIATE_TEST_SUITE_P(Routes, SecondSession, testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
