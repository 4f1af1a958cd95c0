#pragma once

#include "controls/kit/vb_timer.h"
#include "net/socks5_connector.h"
#include "platform/hooks.h"
#include "protocol/game_packet.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace corvana {

struct ClientState;
class FaultTrap;
class GameConnection;
class LobbyLink;
class MainForm;
class MessageBoxes;
class MonotonicClock;
class TimerDriver;

// The hidden controller of one reconnection cycle: it is loaded but never shown and carries
// the cycle's two timers and counters.
class frmReconnect : public QObject {
    Q_OBJECT

public:
    static constexpr int kStartMs = 1;
    static constexpr int kAttemptMs = 3000;

    explicit frmReconnect(TimerDriver* driver);

    VbTimer TimerReconnect; // the start timer
    VbTimer TimerCount;     // one attempt per tick
    qint16 ReconnectCountdown = 0;
    qint16 ReconnectCount = 0; // attempts made in this cycle
};

// Repairs a lost connection while the player is logged in: every 3 s a new connection,
// directly or through the proxy, with the login packet retyped to the reconnect message.
// Directly, an attempt is the connection's opening, and one still opening at the next tick is
// dropped for a new one. Through a proxy, an attempt runs until the tunnel opens, the proxy
// refuses, or its bound runs out, and the ticks pass meanwhile: a proxy's handshake, which may
// take longer than the interval (a distant proxy, a chain of them, one that must try the server
// again), is never cut by the next tick.
class Reconnection : public QObject {
    Q_OBJECT

public:
    // Attempts are made at counts 0 to this, then the cycle gives up.
    static constexpr qint16 kLastAttempt = 2000;
    // The whole of an attempt through a proxy, from its start: the wait for the proxy's own
    // connection (which has as long) and the handshake. Longer than the interval, so that a slow
    // proxy gets through; then the attempt is dropped and the next one made, so that a proxy
    // that has hung is tried again.
    static constexpr int kProxyAttemptMs = Socks5Connector::kConnectTimeoutMs;

    // The hooks join check; clock times the attempts through a proxy.
    Reconnection(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                 LobbyLink& lobby, MainForm& form, MessageBoxes& boxes, const MonotonicClock& clock,
                 FaultTrap& trap, HookCheck& check, TimerDriver* driver = nullptr,
                 QObject* parent = nullptr);
    ~Reconnection() override;

    // Shows the notice window with this text, topmost and centred on the table window.
    HookGroup hooks;
    Required<void(const QString&)> showNotice{hooks, "Reconnection::showNotice"};

    // The pump's link check: loads the controller unless it is loaded already (after a cycle
    // that gave up it stays loaded, and nothing new starts, until the lobby's attempt).
    void LoadController();
    frmReconnect* Controller() const { return controller_.get(); }

    // Turns packet into the reconnect message and opens a new connection for it.
    void ReconnectServer(GamePacket& packet);

    // The lobby's "connect again" while the link is down and the player still holds his seat: an
    // attempt made now, in place of the running cycle's next one. When it finds no server the
    // cycle goes on as before; when it connects, the cycle's next tick ends the cycle as after any
    // attempt that connected. An attempt still under way (waiting for the proxy or in its
    // handshake, within its bound) is that attempt already. A
    // cycle that gave up ends here: it would otherwise stay loaded past the connection this
    // attempt makes, and the link check, which loads no cycle while one is, would leave the next
    // cut of that connection unrepaired.
    void AttemptAtTheLobbysRequest();

    // The server's answer to the reconnect message.
    void OnReconnectReply(const GamePacket& Msg);

    // Ends a cycle still running: its timers stop at once and the controller goes.
    void EndCycle();

private:
    void TimerReconnect_Timer();
    void TimerCount_Timer();
    void UnloadController();
    // The cycle has neither ended nor given up.
    bool CycleRunning() const;
    // An attempt is still being made: one opening inside its wait for the proxy, or one whose
    // proxy handshake runs within the attempt's bound.
    bool AttemptUnderWay() const;
    void TakeTheNextAttemptsPlace();
    void ShowTicker(const QString& text);

    ClientState& state_;
    GameConnection& connection_;
    Socks5Connector& proxy_;
    LobbyLink& lobby_;
    MainForm& form_;
    MessageBoxes& boxes_;
    const MonotonicClock& clock_;
    FaultTrap& trap_;
    TimerDriver* driver_;
    std::unique_ptr<frmReconnect> controller_;
    bool attemptRunning_ = false; // inside ReconnectServer, its wait for the proxy included
    qint64 attemptStartedMs_ = 0;
};

} // namespace corvana
