#pragma once

#include "controls/pictures/picture_resources.h"
#include "controls/sound/sound_player.h"
#include "net/game_connection.h"
#include "net/msg_decode.h"
#include "net/pump.h"
#include "platform/lobby_link.h"
#include "platform/silent_sound_backend.h"
#include "play/hand_events.h"
#include "play/table_context.h"
#include "seating/table_routes.h"
#include "state/client_state.h"
#include "support/manual_waits.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "table/frm_other_exit.h"
#include "table/main_form.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QHostAddress>
#include <QTemporaryDir>
#include <QTime>
#include <memory>
#include <random>

namespace corvana::test {

inline constexpr QSize kLargeTableScreen{1024, 768};
inline constexpr QSize kSmallTableScreen{1024, 600};

// The table window laid out for a screen as start-up leaves it, with the real dispatcher
// routing the table messages to their handlers. The lobby link has no title, so handing the
// screen back to the lobby changes nothing but the window state. The window's timers and the
// handlers' waits run on a clock moved by hand.
struct TableFixture {
    explicit TableFixture(QSize screen) {
        ApplyWindowLayout(form, state.table, ChooseWindowLayout(screen));
        state.pictures = InitImageRes(state.table.LayoutScaleX);
        InitSeatLayout(form, state.table, state.pictures);
        form.show();
        InitTableLayout(form, state.table, state.pictures, random, QTime(13, 45, 7));
        RouteTableMessages(dispatcher, ctx, connection);
        ConnectHandEvents(ctx);
    }

    void Receive(const GamePacket& packet) { dispatcher.MsgDecode(packet); }

    // Runs the pump on the window's timer and connects directly to a server on loopback; the
    // pump ticks in PumpUntil.
    std::unique_ptr<Pump> ConnectPumped(quint16 port) {
        state.net.TunnelReady = true;
        auto pump = std::make_unique<Pump>(state, connection, lobby, dispatcher, form.TimerBong,
                                           form.TimerKeepAlive);
        form.TimerBong.setInterval(Pump::kTickMs);
        form.TimerBong.setEnabled(true);
        connection.Socket().connectToHost(QHostAddress::LocalHost, port);
        return pump;
    }

    // One pump tick after another, each followed by a moment of real time for the server on
    // loopback, until pred holds or timeoutMs of real time have passed; returns pred().
    template <typename Pred> bool PumpUntil(Pred pred, int timeoutMs = 5000) {
        QElapsedTimer elapsed;
        elapsed.start();
        while (!pred() && elapsed.elapsed() < timeoutMs) {
            driver.Advance(Pump::kTickMs);
            WaitUntil([] { return false; }, 1);
        }
        return pred();
    }

    double ScaleX() const { return state.table.LayoutScaleX; }
    double ScaleY() const { return state.table.LayoutScaleY; }

    ClientState state;
    ManualClock clock;
    ManualTimerDriver driver{clock};
    ManualWaits waits{driver, clock};
    MainForm form{&driver};
    frmOtherExit otherExit{&form};
    QTemporaryDir lobbyDir;
    LobbyLink lobby{lobbyDir.path()};
    SilentSoundBackend soundBackend;
    SoundPlayer sound{soundBackend};
    TableContext ctx{state, form, otherExit, lobby, sound, waits};
    Dispatcher dispatcher{state.net, lobby};
    GameConnection connection{state.net, lobby};
    std::mt19937 random;
};

// The picture a control shows, comparable with a resource's picture.
inline QImage ImageOf(const QPixmap& picture) {
    return picture.toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QImage ResourceImage(int id) {
    return ImageOf(GetResPicture(static_cast<quint16>(id), u"GIF"));
}

inline QImage ResourceImage(const QString& entry) {
    return ResourceImage(PictureIdFromEntry(entry).value_or(0));
}

} // namespace corvana::test
