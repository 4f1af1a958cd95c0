#include "reconnection.h"

#include "net/connect_by_proxy_type.h"
#include "net/game_connection.h"
#include "platform/clock.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/message_boxes.h"
#include "platform/program_end.h"
#include "protocol/session_messages.h"
#include "state/client_state.h"
#include "table/main_form.h"

#include <QScopeGuard>

namespace corvana {
namespace {

constexpr quint8 kReplyAccepted = 1;
constexpr int kStartCountdownPictures = 3;

} // namespace

frmReconnect::frmReconnect(TimerDriver* driver)
    : TimerReconnect(this, driver), TimerCount(this, driver) {
    TimerReconnect.setInterval(kStartMs);
    TimerCount.setInterval(kAttemptMs);
    TimerReconnect.setEnabled(true);
}

Reconnection::Reconnection(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                           LobbyLink& lobby, MainForm& form, MessageBoxes& boxes,
                           const MonotonicClock& clock, FaultTrap& trap, HookCheck& check,
                           TimerDriver* driver, QObject* parent)
    : QObject(parent), hooks(check), state_(state), connection_(connection), proxy_(proxy),
      lobby_(lobby), form_(form), boxes_(boxes), clock_(clock), trap_(trap), driver_(driver) {}

Reconnection::~Reconnection() = default;

void Reconnection::LoadController() {
    if (controller_)
        return;
    controller_ = std::make_unique<frmReconnect>(driver_);
    trap_.Connect(
        &controller_->TimerReconnect, &VbTimer::Timer, this, [this] { TimerReconnect_Timer(); },
        "reconnection attempt");
    trap_.Connect(
        &controller_->TimerCount, &VbTimer::Timer, this, [this] { TimerCount_Timer(); },
        "reconnection count");
}

void Reconnection::TimerReconnect_Timer() {
    frmReconnect& c = *controller_;
    if (--c.ReconnectCountdown < 1) {
        c.TimerReconnect.setEnabled(false);
        c.ReconnectCountdown = 0;
        c.TimerCount.setEnabled(true);
    }
}

void Reconnection::TimerCount_Timer() {
    // A proxy attempt may still wait for the proxy inside this very timer's earlier tick, or run
    // its handshake; attempts never overlap, so this tick passes.
    if (AttemptUnderWay())
        return;
    frmReconnect& c = *controller_;
    // Connected means the game connection is open: through a proxy, its tunnel, not the proxy's
    // own connection, which a proxy that has hung takes and never answers on.
    if (connection_.GameLinkOpen()) {
        c.TimerCount.setEnabled(false);
        UnloadController();
        return;
    }
    if (c.ReconnectCount > kLastAttempt) {
        c.TimerCount.setEnabled(false);
        state_.hand.GameRunning = false;
        showNotice(QStringLiteral("重连失败，请检查您的网络！"));
        return;
    }
    ++c.ReconnectCount;
    ReconnectServer(state_.net.LoginPacket);
}

void Reconnection::EndCycle() {
    if (!controller_)
        return;
    controller_->TimerReconnect.setEnabled(false);
    controller_->TimerCount.setEnabled(false);
    UnloadController();
}

// The controller's own timer is delivering this tick, so it goes once no handler runs.
void Reconnection::UnloadController() {
    trap_.DestroyAfterEntries(controller_.release());
}

void Reconnection::ReconnectServer(GamePacket& packet) {
    attemptRunning_ = true;
    attemptStartedMs_ = clock_.NowMs();
    // A fault in the attempt must not block every later one.
    const auto done = qScopeGuard([this] { attemptRunning_ = false; });
    ShowTicker(QStringLiteral("正在重新连接服务器..."));
    RetypeAsReconnect(packet, state_.net.CurSeqNum, state_.net.HandId);
    state_.net.TunnelReady = true;
    connection_.Socket().abort();
    OpenGameConnection(state_, connection_, proxy_, ConnectionFor::Reconnection);
}

void Reconnection::AttemptAtTheLobbysRequest() {
    if (AttemptUnderWay())
        return;
    if (CycleRunning())
        TakeTheNextAttemptsPlace();
    else
        EndCycle(); // one that gave up: a cut of the connection made now starts a fresh one
    ReconnectServer(state_.net.LoginPacket);
}

// Once its bound has run out, a handshake still running is the attempt's that is dropped: the
// next attempt closes its connection for a new one.
bool Reconnection::AttemptUnderWay() const {
    return attemptRunning_ ||
           (connection_.HandshakeRunning() && clock_.NowMs() - attemptStartedMs_ < kProxyAttemptMs);
}

bool Reconnection::CycleRunning() const {
    return controller_ &&
           (controller_->TimerReconnect.Enabled() || controller_->TimerCount.Enabled());
}

// The lobby's attempt counts as the cycle's, and the cycle's own next one comes a whole interval
// after it. The count stops one past the last attempt, where the next tick gives up.
void Reconnection::TakeTheNextAttemptsPlace() {
    frmReconnect& c = *controller_;
    c.TimerReconnect.setEnabled(false);
    c.ReconnectCountdown = 0;
    c.TimerCount.setEnabled(true); // from now
    if (c.ReconnectCount <= kLastAttempt)
        ++c.ReconnectCount;
}

void Reconnection::OnReconnectReply(const GamePacket& Msg) {
    if (DecodeReconnectReplyMessage(Msg).Result != kReplyAccepted) {
        boxes_.Show(QStringLiteral("重连服务器失败，退出后请重新入座！"), kAppTitle);
        lobby_.RestoreLobby();
        EndProgram();
    }
    state_.session.SessionReady = true;
    ShowTicker(QStringLiteral("正在重连服务器，请等待...！"));
    if (state_.table.StartAnimRunning) {
        for (int i = 0; i < kStartCountdownPictures; ++i)
            if (form_.Picture_ani.Exists(i))
                form_.Picture_ani[i].setVisible(false);
        form_.Timer_ani.setEnabled(false);
        state_.table.StartAnimRunning = false;
    }
}

void Reconnection::ShowTicker(const QString& text) {
    for (int line = 0; line <= form_.Sysmsg.UBound(); ++line)
        if (form_.Sysmsg.Exists(line))
            form_.Sysmsg[line].clear();
    form_.Sysmsg[0].addItem(text);
}

} // namespace corvana
