#include "lobby_requests.h"

#include "net/connect_by_proxy_type.h"
#include "net/game_connection.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "session/leave.h"
#include "session/reconnection.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QScopeGuard>
#include <QScopedValueRollback>
#include <optional>

namespace corvana {

LobbyRequests::LobbyRequests(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                             LobbyLink& lobby, MainForm& form, TableLeave& leave,
                             Reconnection& reconnection, FaultTrap& trap, QObject* parent)
    : QObject(parent), state_(state), connection_(connection), proxy_(proxy), lobby_(lobby),
      form_(form), leave_(leave), reconnection_(reconnection), trap_(trap) {
    // A leave of another route (the player's, the watchdog's, the coin shortage's) is done once
    // the handler that ran it has returned: the orders that came meanwhile are carried out then.
    connect(
        &leave_, &TableLeave::LeaveEnded, this,
        [this] { trap_.Run("lobby orders", [this] { CarryOutWaiting(); }); }, Qt::QueuedConnection);
}

void LobbyRequests::LobbyWndProc(quint32 msg) {
    switch (msg) {
    case WM_LOBBY_BUSY:
    case WM_LOBBY_QUERY:
    case WM_LOBBY_IDLE:
    case WM_LOBBY_RECONNECT:
        TakeInTurn(msg);
        CarryOutWaiting();
        break;
    default:
        break;
    }
}

bool LobbyRequests::Busy() const {
    return carryingOut_ || leave_.Leaving();
}

// Every order keeps its place, so each is answered once and in order, and the lobby's last word
// holds. Only "connect again" orders, which have no answer, give way: one that repeats the order
// before it is that order (a lobby repeating the request while a proxy does not answer), and a
// leave order takes the place of those right before it.
void LobbyRequests::TakeInTurn(quint32 msg) {
    if (msg == WM_LOBBY_RECONNECT) {
        const bool repeats =
            waiting_.empty() ? ResumeWaitsForTheProxy() : waiting_.back() == WM_LOBBY_RECONNECT;
        if (repeats)
            return;
    } else if (msg == WM_LOBBY_IDLE) {
        while (!waiting_.empty() && waiting_.back() == WM_LOBBY_RECONNECT)
            waiting_.pop_back();
    }
    waiting_.push_back(msg);
}

// One order after another, never one inside another: those that come while one runs (in its
// waits) join the end of the line. Each runs through the trap, so one that fails leaves the
// line going.
void LobbyRequests::CarryOutWaiting() {
    while (!waiting_.empty() && !Busy()) {
        const quint32 msg = waiting_.front();
        waiting_.pop_front();
        const QScopedValueRollback running(carryingOut_, true);
        trap_.Run("lobby order", [this, msg] { CarryOut(msg); });
    }
}

void LobbyRequests::CarryOut(quint32 msg) {
    switch (msg) {
    case WM_LOBBY_BUSY:
        AnswerHandQuery();
        break;
    case WM_LOBBY_QUERY:
        LeaveWhenIdle();
        break;
    case WM_LOBBY_IDLE:
        LeaveAndAnswer();
        break;
    case WM_LOBBY_RECONNECT:
        ConnectAgain();
        break;
    default:
        break;
    }
}

void LobbyRequests::AnswerHandQuery() {
    if (!lobby_.LobbyFound())
        return;
    lobby_.PostToLobby(state_.hand.GameRunning ? WM_LOBBY_BUSY : WM_LOBBY_IDLE);
}

void LobbyRequests::LeaveWhenIdle() {
    if (!lobby_.LobbyFound())
        return;
    if (state_.session.LoginPending) {
        lobby_.PostToLobby(WM_LOBBY_LOGINWAIT);
    } else if (state_.hand.GameRunning) {
        lobby_.PostToLobby(WM_LOBBY_BUSY);
    } else {
        LeaveAndAnswer();
    }
}

// The answer goes however the leave ends, a fault among the ways: the lobby counts on one.
void LobbyRequests::LeaveAndAnswer() {
    const auto answer = qScopeGuard([this] { lobby_.PostToLobby(WM_LOBBY_IDLE); });
    LeaveNow();
}

// Tells the server only once the connection's login has gone out: before it (no connection, a
// connection still opening, or one whose proxy handshake runs) the server knows nobody there,
// so there is nothing to tell and no reason to pause, and the reset closes what is open. A
// leave that ran whole during the pause leaves nothing to reset.
void LobbyRequests::LeaveNow() {
    if (connection_.LoginSent()) {
        state_.session.LinkCheck = false;
        state_.pump.LinkCheckTicks = 0;
        if (!leave_.SendLeave())
            return;
    }
    leave_.ResetSession();
}

// The lobby sends the player to a table. While the link is down and he still holds his seat,
// that is the table he is at: the request is an attempt of the reconnection, in place of its
// next one, and the table, the hand and its clocks stay. Otherwise a session still under way ends
// here, by the one end every leave takes, with no leave message (the lobby has already moved the
// player): where the lobby's request would only close the socket, the session reset closes it and
// takes the hand and the table with it. A new session starts, with a login, and a handler still
// waiting on the last one (the pause after a won trick) stops after its wait.
void LobbyRequests::ConnectAgain() {
    if (ResumesTheHand()) {
        const QScopedValueRollback resuming(resumingIn_, std::optional(state_.session.Epoch));
        reconnection_.AttemptAtTheLobbysRequest();
        return;
    }
    if (SessionUnderWay()) {
        // A leave that ran while the connection closed (the player's) has done the rest.
        if (!leave_.ResetSession())
            return;
    } else {
        ++state_.session.Epoch;
    }
    state_.net.TunnelReady = true;
    ConnectByProxyType(state_, connection_, proxy_, form_.TimerBong);

    state_.table.AnNiuBlocked[kStartButton] = false;
    if (form_.AnNiu.Exists(kStartButton))
        LoadGifEntry(form_.AnNiu[kStartButton], state_.pictures.AnNiuPicId[kStartButtonPicture]);
    form_.Time_Img.setVisible(false);
    form_.Number.setVisible(false);
}

// The lobby's own attempt of this session still waits for the proxy: a request that comes now is
// that attempt already; carried out after it, it would drop the connection the attempt has just
// opened, and count one attempt more.
bool LobbyRequests::ResumeWaitsForTheProxy() const {
    return resumingIn_ == state_.session.Epoch && !leave_.Leaving();
}

// Logged in, seated and cut off from the game server (no connection, or the proxy's tunnel not
// open yet).
bool LobbyRequests::ResumesTheHand() const {
    return state_.session.LoggedIn && state_.seats[0].SeatMask != 0 && !connection_.GameLinkOpen();
}

// While its connection is open or opening, and while the player is logged in (a reconnection
// cycle may be running) or holds a seat.
bool LobbyRequests::SessionUnderWay() const {
    return connection_.Socket().state() != QAbstractSocket::UnconnectedState ||
           state_.session.LoggedIn || state_.seats[0].SeatMask != 0;
}

} // namespace corvana
