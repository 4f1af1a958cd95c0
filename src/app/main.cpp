// The composition root: builds the shared state, the window and the services once, wires the
// events to their handlers, and runs start-up.
#include "app/qt_message_boxes.h"
#include "app/records_wiring.h"
#include "controls/sound/qt_sound_backend.h"
#include "controls/sound/sound_player.h"
#include "net/game_connection.h"
#include "net/msg_decode.h"
#include "net/pump.h"
#include "net/socks5_connector.h"
#include "platform/clock.h"
#include "platform/lobby_link.h"
#include "platform/single_instance.h"
#include "platform/waits.h"
#include "play/away_mode.h"
#include "play/button_hover.h"
#include "play/card_input.h"
#include "play/hand_events.h"
#include "play/table_context.h"
#include "play/table_reset.h"
#include "play/turn_clock_view.h"
#include "records/ready_sequence.h"
#include "records/records_buttons.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "seating/table_routes.h"
#include "session/leave.h"
#include "session/lobby_requests.h"
#include "session/reconnection.h"
#include "startup/form_events.h"
#include "startup/form_load.h"
#include "state/client_state.h"
#include "table/chu_pai.h"
#include "table/frm_other_exit.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QApplication>
#include <QScreen>

namespace {

using namespace corvana;

void WirePumpSteps(PumpSteps& steps, MainForm& form, const ClientState& state) {
    steps.showChatButtonPicture = [&form, &state](int entry) {
        LoadGifEntry(form.AnNiu[1], state.pictures.AnNiuPicId[entry]);
    };
    steps.clearEmoticons = [&form] {
        for (ucAniGIF* emoticon : form.ucAni_BBQS) {
            emoticon->setAnimatedGIF({});
            emoticon->hide();
        }
    };
    steps.minimiseMainWindow = [&form] { form.showMinimized(); };
}

// The watchdog's local leave and the reconnection after a lost connection.
void WireLeaveAndReconnection(Pump& pump, Dispatcher& dispatcher, TableLeave& leave,
                              Reconnection& reconnection, TableContext& table) {
    pump.Steps().leaveTableLocally = [&leave, &table] {
        leave.ResetSession();
        ResetGameData(table);
        ClearTableView(table);
    };
    reconnection.showNotice = [&table](const QString& text) { table.otherExit.ShowNotice(text); };
    pump.Steps().loadReconnection = [&reconnection] { reconnection.LoadController(); };
    dispatcher.Route(MessageHandler::ReconnectReply, [&reconnection](const GamePacket& Msg) {
        reconnection.OnReconnectReply(Msg);
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvana"));

    auto state = std::make_unique<ClientState>();
    MainForm form;
    LobbyLink lobby;
    GameConnection connection(state->net, lobby);
    QtMessageBoxes boxes;
    EventLoopWaits waits;
    Socks5Connector proxy(*state, connection, lobby, boxes, waits);
    ShowProxyOnForm(proxy, form);
    Dispatcher dispatcher(state->net, lobby);
    Pump pump(*state, connection, lobby, dispatcher, form.TimerBong, form.TimerKeepAlive);
    WirePumpSteps(pump.Steps(), form, *state);
    TableLeave leave(*state, connection, form, waits);
    LobbyRequests lobbyRequests(*state, connection, proxy, lobby, form, leave);
    Reconnection reconnection(*state, connection, proxy, lobby, form, boxes);
    QtSoundBackend soundBackend;
    SoundPlayer sound(soundBackend);
    FormEvents events(form, *state, lobby, sound);
    frmOtherExit otherExit(&form);
    TableContext table{*state, form, otherExit, lobby, sound, waits};
    RouteTableMessages(dispatcher, table, connection);
    ConnectHandEvents(table);
    WireLeaveAndReconnection(pump, dispatcher, leave, reconnection, table);
    const AppPaths paths = AppPaths::Detect();
    RecordsWindows records(form, paths.dataFile(QStringLiteral("info.qx")),
                           {state->hand.CurJuNum, state->table.HandMarks});
    table.sideWindows.Register(SideWindowId::Score,
                               [&records] { return records.ScoreIfCreated(); });
    table.sideWindows.Register(SideWindowId::Hero, [&records] { return records.HeroIfCreated(); });
    SteadyClock clock;
    SettleContext settle{table, records, clock};
    WireRecords(settle, pump, leave, paths);
    dispatcher.Route(MessageHandler::Settle,
                     [&settle](const GamePacket& Msg) { SettleFrame(settle, Msg); });
    ChuPai chuPai(&form);
    table.chuPai = &chuPai;
    pump.Steps().callingClock = [&table, &clock] { CallingClockTick(table, clock.NowMs()); };
    pump.Steps().playClock = [&table] { PlayClockTick(table); };
    const NextHandSteps nextHand{[&records] { records.HideWindows(); },
                                 [&settle] { StopJadeNum(settle); }};
    pump.Steps().betweenHandsClock = [&table, &clock, nextHand] {
        BetweenHandsClockTick(table, clock.NowMs(), nextHand);
    };
    pump.Steps().SendReadyAfterPrize = [&settle] { SendReadyAfterPrize(settle); };
    SingleInstance instance;
    std::mt19937 random;

    StartupServices services{instance, boxes,      lobby,
                             sound,    connection, proxy,
                             random,   paths,      QGuiApplication::primaryScreen()->size()};
    // The lobby hands the fields over as one line; the shell may have cut it at blanks.
    Form_Load(form, *state, services, StartupSteps{}, app.arguments().mid(1).join(u' '));
    // The layout has loaded the card and button elements by now.
    WireCardInput(table);
    WireButtonHover(table);
    WireBossKeys(table);
    ConnectRecordsButtons(form, records);
    return app.exec();
}
