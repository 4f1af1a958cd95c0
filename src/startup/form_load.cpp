/*
 * Runs the client's start-up once, inside a trap. Form_Load calls Load, which takes the
 * single-instance lock and sets the start values. Load then lays out the window, starts sound and
 * prepares pictures and seats. It reads the lobby's command line, loads the goods catalogue,
 * builds the login packet and connects, then shows the window and lays out the rest of the table.
 * Steps with a message box end the program on the spot through EndWithBox. A StartupFault or any
 * other std::exception from Load reaches Form_Load, which logs it, gives the screen back to the
 * lobby and ends. The order carries data: the command line fills SiteNo and GameDir before the
 * catalogue reads them.
 */
#include "form_load.h"

#include "controls/sound/sound_player.h"
#include "net/connect_by_proxy_type.h"
#include "net/game_connection.h"
#include "platform/lobby_link.h"
#include "platform/message_boxes.h"
#include "platform/program_end.h"
#include "platform/single_instance.h"
#include "platform/text_codec.h"
#include "protocol/session_messages.h"
#include "shop/goods_catalogue.h"
#include "startup/lobby_command_line.h"
#include "state/client_state.h"
#include "table/design_font.h"
#include "table/main_form.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "table/table_pictures.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QTime>
#include <QtDebug>
#include <stdexcept>

namespace corvana {
namespace {

const QString kWarning = QStringLiteral("警告");
const QString kDefaultLobbyTitle = QStringLiteral("Velmora山庄");
constexpr double kSmallLocationFont = 10;
constexpr int kLongLocation = 10;
constexpr int kFullVolume = 3000;

// A start-up step that cannot go on; the lobby gets the screen back and the program ends.
class StartupFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Because this never returns, callers may treat each line after it as reached only on the good
// path; ReadCommandLine's std::get below relies on that.
[[noreturn]] void EndWithBox(MessageBoxes& boxes, const QString& text) {
    boxes.Show(text, kWarning);
    EndProgram();
}

// Some of these are set again later: a custom lobby overrides TurnSeconds and AwayMode after the
// connection starts.
void PutStartValues(ClientState& state) {
    state.clock.AwayMode = false;
    state.clock.TurnSeconds = 10;
    state.clock.AwayRestore = false;
    state.hand.SettleHold = false;
    state.shuffle.ShuffleDeferred = false;
    state.chat.ChatAllowed = true;
    state.hand.OwnTurn = false;
    state.session.LoginPending = false;
    // The chained assignment switches music, sound effects and voice on together.
    state.sounds.flag_music = state.sounds.SoundEffectsOn = state.sounds.VoiceOn = true;
    state.session.AltTableSkin = false;
    state.session.FirstStart = true;
}

void StartSound(ClientState& state, StartupServices& services) {
    InitSoundFiles(state.sounds, services.paths);
    // The sound file table is filled either way; only the playback below is skipped when voice is
    // off.
    if (!state.sounds.VoiceOn)
        return;
    services.sound.InitSound();
    services.sound.StopWave();
    services.sound.PlayWave(state.sounds.SoundFile[1], true);
    services.sound.SetWaveVolume(kFullVolume);
}

// The two shrinks add up: a small layout sets 10 pt, then a name longer than 10 characters takes 2
// pt off the current size, so a 12-character name on a small layout ends at 8 pt.
void ShowLocation(MainForm& form, const ClientState& state, const QString& location) {
    if (state.table.SmallLayout())
        SetFontSize(form.Location, kSmallLocationFont);
    if (location.size() > kLongLocation)
        SetFontSize(form.Location, form.Location.font().pointSizeF() - 2);
    form.Location.setCaption(location);
}

LobbyCommandLine ReadCommandLine(MainForm& form, ClientState& state, StartupServices& services,
                                 const QString& commandLine) {
    CommandLineResult result = ParseLobbyCommandLine(commandLine);
    // A missing command line means the lobby did not start the client, so this ends with a box; a
    // malformed one throws instead and ends through Form_Load's trap without one.
    if (std::holds_alternative<EmptyCommandLine>(result))
        EndWithBox(services.boxes, QStringLiteral("本游戏需从游戏大厅中启动！"));
    if (const auto* bad = std::get_if<MalformedCommandLine>(&result))
        throw StartupFault(("command line: " + bad->reason).toStdString());
    LobbyCommandLine line = std::move(std::get<LobbyCommandLine>(result));
    state.seats[0].UserName = line.UserName;
    state.seats[0].UserId = ToGbk(line.UserName); // the bytes the login sends
    state.connection = line.connection;
    ShowLocation(form, state, line.Location);
    state.session.CustomLobby = line.CustomLobby;
    state.session.ClientCaption = line.ClientCaption;
    state.session.SiteNo = line.SiteNo;
    state.session.GameDir = line.GameDir;
    return line;
}

// A catalogue that cannot be read ends with a box; a malformed one throws, and the trap below
// ends without one.
void LoadGoodsCatalogue(ClientState& state, StartupServices& services) {
    // The picture setup runs before the catalogue is read and takes the folder and site that
    // ReadCommandLine stored.
    InitGoodsPic(state.goods, state.session.GameDir, state.session.SiteNo);
    if (!GetAllGoods(state.goods, state.session.SiteNo))
        EndWithBox(services.boxes, QStringLiteral("请检查Velmora大厅配置文件！"));
}

// Builds the login packet, then forgets the token: no copy of it outlives this.
void BuildLogin(ClientState& state, LobbyCommandLine& line) {
    state.net.TunnelReady = true;
    std::optional<GamePacket> packet = BuildLoginPacket(line.UserName, line.LoginToken);
    // The characters are overwritten before clear drops them, and both happen before the throw
    // below, so the token is blanked on the failing path too.
    line.LoginToken.fill(QChar(0));
    line.LoginToken.clear();
    if (!packet)
        throw StartupFault("the user name or token does not fit the login packet");
    state.net.LoginPacket = *packet;
}

void Load(MainForm& form, ClientState& state, StartupServices& services, const StartupSteps& steps,
          const QString& commandLine) {
    // This check runs first, so a second copy shows its box and ends before any state or window is
    // touched.
    if (!services.instance.Acquire())
        EndWithBox(services.boxes, QStringLiteral("Corvana已经运行！"));

    PutStartValues(state);
    // ApplyWindowLayout gets state.table before InitImageRes and InitSeatLayout read its
    // LayoutScaleX.
    ApplyWindowLayout(form, state.table, ChooseWindowLayout(services.screenPixels));
    StartSound(state, services);
    state.session.WatchdogTicks = 0;
    state.session.TablePrepared = false;
    state.chat.ChatBlinkSteps = 0;
    state.hand.SeatedCount = 0;
    state.hand.HandDealt = false;
    state.pictures = InitImageRes(state.table.LayoutScaleX);
    InitSeatLayout(form, state.table, state.pictures);

    state.session.LoggedIn = false;
    ResetShuffleDisplay(form, state);
    // This is cleared here and then set from the command line by ReadCommandLine.
    state.session.CustomLobby = false;
    state.hand.CurJuNum = 0;
    state.shop.g_can_buy_flg = false;
    state.shop.g_buy_smoke_num = 0;
    state.shop.g_start_buy_flg = false;
    steps.initMatchData();
    steps.initPrizeUI();
    state.match.G_MatchType = 0;
    state.hand.ownPKValue = -1;

    // Until BuildLogin blanks it, line holds the login token, so line stays local to Load.
    LobbyCommandLine line = ReadCommandLine(form, state, services, commandLine);
    // No tournament is configured at start-up yet, so the room's type comes out as the ordinary
    // table's and the window takes the ordinary layout.
    steps.chooseMatchLayout();
    LoadGoodsCatalogue(state, services);
    steps.loadGoodsWindow();

    form.Sysmsg[0].clear();
    form.Sysmsg[0].addItem(QStringLiteral("正在连接服务器..."));
    form.TimerBong.setEnabled(false);
    form.img_dizhu[1].hide();
    BuildLogin(state, line);
    ConnectByProxyType(state, services.connection, services.proxy, form.TimerBong);

    // A custom lobby gets its caption as the window title and its own lobby title, and TurnSeconds
    // is set to 1 with away mode off. Any other start gets the default title.
    if (state.session.CustomLobby) {
        form.setWindowTitle(state.session.ClientCaption);
        state.clock.TurnSeconds = 1;
        state.clock.AwayMode = false;
        services.lobby.SetLobbyTitle(line.LobbyTitle);
    } else {
        services.lobby.SetLobbyTitle(kDefaultLobbyTitle);
    }
    // The window is shown before InitTableLayout, which takes the random engine and the current
    // time.
    form.show();
    InitTableLayout(form, state.table, state.pictures, services.random, QTime::currentTime());
    steps.initJadeTask();
    state.seats[0].SeatMask = 0;
    // Receiving from the lobby starts last, after every start-up step has finished.
    services.lobby.StartReceiving(services.trap);
}

} // namespace

// The four texts grow by one dot each: entry 0 is the base text and entry 3 is the base with three
// more dots.
void ResetShuffleDisplay(MainForm& form, ClientState& state) {
    form.TimerShuffle.setEnabled(false);
    form.LblShuffle.hide();
    form.ImgShuffle.hide();
    ShuffleState& shuffle = state.shuffle;
    shuffle.ShuffleStep = 0;
    shuffle.ShuffleWanted = false;
    shuffle.ShuffleShown = false;
    const QString base = QStringLiteral("正在随机换座中..");
    for (int i = 0; i < 4; ++i)
        shuffle.ShuffleText[i] = base + QString(i, QLatin1Char('.'));
}

void Form_Load(MainForm& form, ClientState& state, StartupServices& services,
               const StartupSteps& steps, const QString& commandLine) {
    // Only std::exception failures land here; EndWithBox paths have already ended the program.
    try {
        Load(form, state, services, steps, commandLine);
    } catch (const std::exception& failure) {
        qWarning("start-up stopped: %s", failure.what());
        services.lobby.RestoreLobby();
        EndProgram();
    }
}

} // namespace corvana
