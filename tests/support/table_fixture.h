#pragma once

#include "app/feature_wiring.h"
#include "controls/pictures/picture_resources.h"
#include "shop/jade_award.h"
#include "shop/prize_bar.h"
#include "support/qt_printers.h"
#include "support/signal_waiter.h"
#include "support/test_parts.h"
#include "table/seat_layout.h"
#include "table/table_layout.h"
#include "table/window_layout.h"
#include "table/window_setup.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTime>

namespace corvana::test {

inline constexpr QSize kLargeTableScreen{1024, 768};
inline constexpr QSize kSmallTableScreen{1024, 600};

// The client as the program assembles it, with silent sound, recorded boxes, a manual clock and
// its files in a temporary folder, and the table window laid out for a screen as start-up leaves
// it. The window's timers and the handlers' waits run on the clock moved by hand. The lobby link
// has no title, so handing the screen back to the lobby changes nothing but the window state.
struct TableFixture : TestParts {
    // lobbyDir: the lobby's endpoint folder (a folder of the fixture's own when empty);
    // webPanes: the advert panes' maker (panes that record what they load when empty).
    explicit TableFixture(QSize screen, const QString& lobbyDir = {}, WebPaneFactory webPanes = {})
        : app(PartsWithPanes(lobbyDir, std::move(webPanes))) {
        ApplyWindowLayout(form, state.table, ChooseWindowLayout(screen));
        state.pictures = InitImageRes(state.table.LayoutScaleX);
        InitSeatLayout(form, state.table, state.pictures);
        initPrizeUI(form, state);
        form.show();
        InitTableLayout(form, state.table, state.pictures, app.random, QTime(13, 45, 7));
        initJadeTask(app.prize);
        app.WireLaidOutControls();
    }

    void Receive(const GamePacket& packet) { dispatcher.MsgDecode(packet); }

    AssemblyParts PartsWithPanes(const QString& lobbyDir, WebPaneFactory webPanes) {
        AssemblyParts parts =
            Parts(lobbyDir.isEmpty() ? dataDir.filePath(QStringLiteral("lobby")) : lobbyDir);
        if (webPanes)
            parts.webPanes = std::move(webPanes);
        return parts;
    }

    // Runs the pump on the window's timer and connects directly to a server on loopback; the
    // pump ticks in PumpUntil.
    void ConnectPumped(quint16 port) {
        state.net.TunnelReady = true;
        form.TimerBong.setInterval(Pump::kTickMs);
        form.TimerBong.setEnabled(true);
        connection.Socket().connectToHost(QHostAddress::LocalHost, port);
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

    ClientAssembly app;
    ClientState& state = app.state;
    MainForm& form = app.form;
    OtherExitNotice& otherExit = app.otherExit;
    LobbyLink& lobby = app.lobby;
    SoundPlayer& sound = app.sound;
    TableContext& ctx = app.table;
    Dispatcher& dispatcher = app.dispatcher;
    GameConnection& connection = app.connection;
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
