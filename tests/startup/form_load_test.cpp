// Start-up end to end on the real table window (offscreen): the stand-in lobby, the table
// server and the test SOCKS5 proxy on loopback, timers on a hand-driven clock, message boxes
// recorded. Start-ups that end the program run as death tests and are read from their output.
#include "app/client_assembly.h"
#include "controls/kit/manual_timer_driver.h"
#include "platform/silent_sound_backend.h"
#include "startup/direct_start_fields.h"
#include "support/lobby/lobby_pair.h"
#include "support/lobby/test_lobby.h"
#include "support/manual_waits.h"
#include "support/qt_printers.h"
#include "support/recording_message_boxes.h"
#include "support/signal_waiter.h"
#include "support/socks_proxy/test_socks_proxy.h"
#include "support/table_server/login_script.h"
#include "support/table_server/table_server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::WaitUntil;

// Lobby title the client looks for when the custom-lobby flag is off or empty; ADirectStart and
// the Off and Empty CustomLobby cases expect LobbyTitle() to equal it.
const QString kDefaultTitle = QStringLiteral("Velmora山庄");

// Each test gets a fresh temporary folder, a listening table server and a game folder holding
// site7/iteminfo.xml. Members are built in declaration order, so folder_, lobbies, the clock,
// driver, waits, sound backend and boxes all exist before app is built from them. The reference
// members come after app, so they bind to parts of an object that is already built.
class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT in SetUp ends the test before its body runs, so no test starts without a
        // folder or a listening server.
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(server.Listen());
        gameDir = folder_.filePath(QStringLiteral("game"));
        // site7 matches site number 7 in DirectStartFields, so the client finds its catalogue at
        // gameDir + "/site7/iteminfo.xml".
        ASSERT_TRUE(QDir().mkpath(gameDir + QStringLiteral("/site7")));
        QFile catalogue(gameDir + QStringLiteral("/site7/iteminfo.xml"));
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
        // Holds only the download element. ADirectStart reads its res value back as GoodsResUrl.
        // The malformed-catalogue death test overwrites this file.
        catalogue.write("<goods><download res=\"http://pictures.invalid/\"/></goods>");
    }

    // Starts the stand-in lobby under title, the client's link pointing at it.
    bool OpenLobby(const QString& title) {
        // The title is given to the client before the lobby opens, so the client looks for the
        // same title the lobby opens under.
        app.lobby.SetLobbyTitle(title);
        return lobbies.Open(title);
    }

    // Fields 1 to 15 of a direct start against the table server.
    QStringList Fields() const {
        // The port is read after SetUp's Listen, so it is the table server's real loopback port.
        return test::DirectStartFields(QStringLiteral("127.0.0.1"), QString::number(server.Port()),
                                       gameDir);
    }

    void Start(const QStringList& fields) {
        // Each field is followed by '$', the last one included. For example {"a","b"} becomes
        // "a$b$". The parser refuses a line without its final '$'.
        StartWith(fields.join(QLatin1Char('$')) + QLatin1Char('$'));
    }

    // The screen size is read only here, so a test that changes screen must do so before Start.
    void StartWith(const QString& commandLine) { app.Start(commandLine, screen); }

    // Each tick moves the manual clock on by Pump::kTickMs, then runs the event loop so that
    // timers the driver fires deliver their slots. Tick(4) moves time on by four ticks.
    void Tick(int count) {
        for (int n = 0; n < count; ++n) {
            driver.Advance(Pump::kTickMs);
            QCoreApplication::processEvents();
        }
    }

    void ExpectLoggedIn() {
        // The wait is a hard stop: if the server's script never finishes, Succeeded() is not read.
        // On failure the server's failures are printed one per line.
        ASSERT_TRUE(WaitUntil([&] { return server.IsFinished(); }));
        EXPECT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
    }

    QTemporaryDir folder_;
    QString gameDir;
    test::LobbyPair lobbies;
    // The server runs the login script and reports through IsFinished, Succeeded and Failures.
    test::TableServer server{test::LoginScript()};
    ManualClock clock;
    // The driver and the waits share one clock, so time passes only when a test advances it.
    ManualTimerDriver driver{clock};
    test::ManualWaits waits{driver, clock};
    SilentSoundBackend soundBackend;
    test::RecordingMessageBoxes boxes;
    // The instanceLock path is the one the second-copy death test locks first. lobbyDir is the
    // folder of the lobby pair.
    ClientAssembly app{{.soundBackend = &soundBackend,
                        .boxes = &boxes,
                        .clock = &clock,
                        .timers = &driver,
                        .waits = &waits,
                        .lobbyDir = lobbies.dir.path(),
                        .paths = AppPaths::Under(folder_.filePath(QStringLiteral("program")),
                                                 folder_.filePath(QStringLiteral("data"))),
                        .instanceLock = folder_.filePath(QStringLiteral("corvana.lock"))}};
    ClientState& state = app.state;
    MainForm& form = app.form;
    GameConnection& connection = app.connection;
    Socks5Connector& proxy = app.proxy;
    // Default screen for the client at Start; the Geometry cases overwrite it before starting.
    QSize screen{1024, 768};
};

// Proxy type 0 is a direct start. Everything up to the first WaitUntil is checked straight after
// Start returns.
TEST_F(StartupTest, ADirectStartShowsTheTableAndLogsIn) {
    ASSERT_TRUE(OpenLobby(kDefaultTitle));
    Start(Fields());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.Sysmsg[0].item(0)->text(), QStringLiteral("正在连接服务器..."));
    EXPECT_EQ(form.Location.Caption(), QStringLiteral("东城"));
    EXPECT_EQ(app.lobby.LobbyTitle(), kDefaultTitle);
    EXPECT_EQ(state.seats[0].UserName, QStringLiteral("alice"));
    EXPECT_EQ(state.session.SiteNo, 7);
    EXPECT_EQ(state.goods.GoodsResUrl, QStringLiteral("http://pictures.invalid/"));
    // With the custom flag off the turn time is 10; the On case of CustomLobby gets 1.
    EXPECT_EQ(state.clock.TurnSeconds, 10);
    EXPECT_TRUE(state.net.TunnelReady);
    // Armed on a direct start; the proxy start leaves it unarmed straight after Start.
    EXPECT_TRUE(state.session.ReloginArmed);
    EXPECT_TRUE(form.TimerBong.Enabled());
    EXPECT_TRUE(WaitUntil([&] { return lobbies.Logged(QStringLiteral("minimize")) >= 1; }));
    EXPECT_TRUE(boxes.Boxes().isEmpty());

    // Login is judged only after the socket connects and four ticks have run, because the client's
    // timers run only on those ticks.
    ASSERT_TRUE(WaitUntil([&] { return connection.IsConnected(); }));
    Tick(4);
    ExpectLoggedIn();
    EXPECT_TRUE(state.session.LoginPending);
    // Exactly one such post line reaches the lobby, not one per tick.
    EXPECT_TRUE(WaitUntil([&] { return lobbies.Logged(test::PostLogLine(0x16)) == 1; }));
}

// Field 6 (index 5) set to "5" is the SOCKS5 type, as the parser test shows. Fields 7 to 10 give
// the proxy's host, port, user and password, matching the credentials the test proxy demands with
// method 0x02, the SOCKS5 username/password method.
TEST_F(StartupTest, AStartThroughTheProxyLogsInAndStartsThePump) {
    ASSERT_TRUE(OpenLobby(kDefaultTitle));
    test::TestSocksProxy socks({.method = 0x02,
                                .user = "carol",
                                .password = "s3cret",
                                .connectReply = 0,
                                .bound = test::TestSocksProxy::BoundAddress::Ipv4,
                                .delivery = test::TestSocksProxy::Delivery::Split});
    ASSERT_TRUE(socks.Listen());
    QStringList fields = Fields();
    fields[5] = QStringLiteral("5");
    fields[6] = QStringLiteral("127.0.0.1");
    fields[7] = QString::number(socks.Port());
    fields[8] = QStringLiteral("carol");
    fields[9] = QStringLiteral("s3cret");
    Start(fields);
    // Read straight after Start, before the tunnel exists; a direct start has it armed by then.
    EXPECT_FALSE(state.session.ReloginArmed);
    ExpectLoggedIn();
    EXPECT_TRUE(form.TimerBong.Enabled());
    EXPECT_EQ(form.Sysmsg[0].item(0)->text(), QStringLiteral("连接代理服务器成功！"));
    EXPECT_TRUE(WaitUntil([&] { return lobbies.Logged(test::PostLogLine(0x303)) == 1; }));
}

// Proxy type 3 passes the parser, but starting with it sets no timer and opens no socket; only the
// connecting message is shown.
TEST_F(StartupTest, AnotherProxyTypeMakesNoConnection) {
    ASSERT_TRUE(OpenLobby(kDefaultTitle));
    QStringList fields = Fields();
    fields[5] = QStringLiteral("3");
    Start(fields);
    EXPECT_FALSE(form.TimerBong.Enabled());
    EXPECT_EQ(connection.Socket().state(), QAbstractSocket::UnconnectedState);
    EXPECT_EQ(form.Sysmsg[0].item(0)->text(), QStringLiteral("正在连接服务器..."));
}

// One custom-lobby start: the flag put in field 11, the title the lobby opens under, the window
// caption and the turn time expected.
struct CustomCase {
    const char* label;
    const char* flag;
    const char* lobbyTitle; // the lobby the client then looks for
    const char* caption;
    int turnSeconds;
};

class CustomLobby : public StartupTest, public testing::WithParamInterface<CustomCase> {};

// Indexes 10, 11 and 12 are fields 11 to 13: the flag, the lobby title and the caption. Only the
// On case takes "Side lobby" and "Side table"; the other cases fall back to the default title and
// "Corvana".
TEST_P(CustomLobby, DecidesTheLobbyTitleTheCaptionAndTheTurnTime) {
    const CustomCase& c = GetParam();
    // The lobby opens under the title the client is expected to pick, so the start finds a lobby
    // in every case.
    ASSERT_TRUE(OpenLobby(QString::fromUtf8(c.lobbyTitle)));
    QStringList fields = Fields();
    fields[10] = QString::fromUtf8(c.flag);
    fields[11] = QStringLiteral("Side lobby");
    fields[12] = QStringLiteral("Side table");
    Start(fields);
    EXPECT_EQ(app.lobby.LobbyTitle(), QString::fromUtf8(c.lobbyTitle));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(state.clock.TurnSeconds, c.turnSeconds);
}

INSTANTIATE_TEST_SUITE_P(Flag, CustomLobby,
                         testing::Values(CustomCase{"On", "1", "Side lobby", "Side table", 1},
                                         CustomCase{"Off", "0", "Velmora山庄", "Corvana", 10},
                                         CustomCase{"Empty", "", "Velmora山庄", "Corvana", 10}),
                         [](const auto& info) { return std::string(info.param.label); });

struct GeometryCase {
    const char* label;
    QSize screen;
    QRect window;
    double scale;
};

class Geometry : public StartupTest, public testing::WithParamInterface<GeometryCase> {};

// screen is set before Start because StartWith passes it to app.Start.
TEST_P(Geometry, FollowsTheScreen) {
    const GeometryCase& c = GetParam();
    ASSERT_TRUE(OpenLobby(kDefaultTitle));
    screen = c.screen;
    Start(Fields());
    EXPECT_EQ(form.geometry(), c.window);
    EXPECT_EQ(state.table.LayoutScaleX, c.scale);
    EXPECT_EQ(state.table.LayoutScaleY, c.scale);
}

// Up to 1024x768 wide, with the height at least 768, the window fills 1024x768. A screen larger in
// both sizes gets 1040x796, which is 16 wider and 28 taller. A 600-high screen gets a window of
// the screen's own size and scale 0.78125, which equals 600/768 and 800/1024.
INSTANTIATE_TEST_SUITE_P(
    Screens, Geometry,
    testing::Values(GeometryCase{"Exactly1024x768", {1024, 768}, {0, 0, 1024, 768}, 1.0},
                    GeometryCase{"Wider1280x768", {1280, 768}, {0, 0, 1024, 768}, 1.0},
                    GeometryCase{"Framed1025x769", {1025, 769}, {0, 0, 1040, 796}, 1.0},
                    GeometryCase{"Framed1920x1080", {1920, 1080}, {0, 0, 1040, 796}, 1.0},
                    GeometryCase{"Small1024x600", {1024, 600}, {0, 0, 1024, 600}, 0.78125},
                    GeometryCase{"Small800x600", {800, 600}, {0, 0, 800, 600}, 0.78125}),
    [](const auto& info) { return std::string(info.param.label); });

// A long location on an 800x600 screen is set in an 8-point font.
TEST_F(StartupTest, ALongLocationOnASmallScreenIsShownSmaller) {
    ASSERT_TRUE(OpenLobby(kDefaultTitle));
    screen = QSize(800, 600);
    QStringList fields = Fields();
    fields[4] = QStringLiteral("十一个字的位置说明文字");
    Start(fields);
    EXPECT_EQ(form.Location.font().pointSizeF(), 8);
}

TEST_F(StartupTest, RestoringTheWindowAfterAwayModeEndsItAndMinimisesTheLobby) {
    ASSERT_TRUE(OpenLobby(kDefaultTitle));
    Start(Fields());
    // The count is taken after Start, so the later check needs a minimize that the restore itself
    // asked for.
    const int minimised = lobbies.Logged(QStringLiteral("minimize"));
    state.clock.AwayMode = true;
    state.clock.AwayRestore = true;
    // TurnSeconds and timeoutnum are set away from 10 and 0, so the restore's reset shows.
    state.clock.TurnSeconds = 0;
    state.clock.timeoutnum = 3;
    form.showMinimized();
    // The event loop is run so that the window's state change reaches the form before AwayMode is
    // read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.clock.AwayMode); // minimising keeps away mode
    form.showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(state.clock.AwayMode);
    EXPECT_FALSE(state.clock.AwayRestore);
    EXPECT_EQ(state.clock.TurnSeconds, 10);
    EXPECT_EQ(state.clock.timeoutnum, 0);
    // Restoring the window asks the lobby to minimise again.
    EXPECT_GT(lobbies.Logged(QStringLiteral("minimize")), minimised);
}

using StartupDeathTest = StartupTest;

// The regex is matched against the child's output. The second start is refused because first
// already holds the lock path that app was given.
TEST_F(StartupDeathTest, ASecondCopyIsRefusedWithItsBox) {
    SingleInstance first(folder_.filePath(QStringLiteral("corvana.lock")));
    ASSERT_TRUE(first.Acquire());
    EXPECT_EXIT(Start(Fields()), testing::ExitedWithCode(0), "message box 警告: Corvana已经运行！");
}

TEST_F(StartupDeathTest, AMissingGoodsCatalogueEndsTheProgramWithItsBox) {
    // Without the catalogue the start ends with exit code 0 and the box shown in the pattern.
    ASSERT_TRUE(QFile::remove(gameDir + QStringLiteral("/site7/iteminfo.xml")));
    EXPECT_EXIT(Start(Fields()), testing::ExitedWithCode(0),
                "message box 警告: 请检查Velmora大厅配置文件！");
}

// The start-up trap's log line shows the fault reached it, the trap that hands the screen back to
// the lobby and ends.
TEST_F(StartupDeathTest, AMalformedGoodsCatalogueEndsThroughTheStartupTrapWithoutABox) {
    QFile catalogue(gameDir + QStringLiteral("/site7/iteminfo.xml"));
    // Truncate drops SetUp's content. Closing writes the file out before Start reads it.
    ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Adding an item element makes the catalogue one the start-up cannot take, unlike SetUp's
    // catalogue with its download element alone.
    catalogue.write(R"(<goods><download res="http://pictures.invalid/"/><item n="1"/></goods>)");
    catalogue.close();
    // Both conditions must hold: the trap's line is printed and no message box is recorded.
    EXPECT_EXIT(Start(Fields()), testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr("start-up stopped: goods catalogue"),
                               testing::Not(testing::HasSubstr("message box"))));
}

TEST_F(StartupDeathTest, AnEmptyCommandLineEndsTheProgramWithItsBox) {
    // A line of blanks alone counts as an empty command line. It ends with the box that the
    // program must be started from the lobby.
    EXPECT_EXIT(StartWith(QStringLiteral("   ")), testing::ExitedWithCode(0),
                "message box 警告: 本游戏需从游戏大厅中启动！");
}

TEST_F(StartupDeathTest, AMalformedCommandLineEndsWithoutABoxAndNeverShowsTheToken) {
    QStringList fields = Fields();
    // Index 3 is field 4, the port, and "0" is a refused port. The exit must show no box, and no
    // output may contain the token field "tok3n".
    fields[3] = QStringLiteral("0");
    EXPECT_EXIT(Start(fields), testing::ExitedWithCode(0),
                testing::AllOf(testing::Not(testing::HasSubstr("message box")),
                               testing::Not(testing::HasSubstr("tok3n"))));
}

TEST_F(StartupDeathTest, ALobbyGoneWhenTheWindowComesUpEndsTheProgram) {
    // No lobby was opened in this test, so none is there when the window comes up. The empty regex
    // accepts any output; only the exit code is checked.
    EXPECT_EXIT(Start(Fields()), testing::ExitedWithCode(0), "");
}

TEST_F(StartupDeathTest, ClosingTheWindowEndsTheProgram) {
    // Closing the form without any Start still ends the program with code 0.
    EXPECT_EXIT(form.close(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace corvana
