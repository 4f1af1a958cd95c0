#include "lobby_requests.h"

#include "net/connect_by_proxy_type.h"
#include "net/game_connection.h"
#include "platform/lobby_link.h"
#include "session/leave.h"
#include "session/reconnection.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QScopedValueRollback>
#include <optional>

namespace corvana {

LobbyRequests::LobbyRequests(ClientState& state, GameConnection& connection, Socks5Connector& proxy,
                             LobbyLink& lobby, MainForm& form, TableLeave& leave,
                             Reconnection& reconnection, QObject* parent)
    : QObject(parent), state_(state), connection_(connection), proxy_(proxy), lobby_(lobby),
      form_(form), leave_(leave), reconnection_(reconnection) {}

void LobbyRequests::LobbyWndProc(quint32 msg) {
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

// Every order is answered once. A "connect again" during the leave's pause answers the orders
// still due before it opens its connection: the lobby must never hear "left" after the next
// login's news.
void LobbyRequests::LeaveAndAnswer() {
    connectAgainDue_ = false; // the lobby's later word
    ++leaveAnswersDue_;
    LeaveNow();
    AnswerLeavesDue();
}

void LobbyRequests::AnswerLeavesDue() {
    for (; leaveAnswersDue_ > 0; --leaveAnswersDue_)
        lobby_.PostToLobby(WM_LOBBY_IDLE);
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

// A request that comes while another is carried out (inside its close wait or its wait for the
// proxy) is not started inside it, where each would nest one more wait: it is noted, and once the
// running one is done one more is carried out for all those noted, as the lobby's last word. A
// leave order after them takes their place.
void LobbyRequests::ConnectAgain() {
    if (connectingAgain_) {
        connectAgainDue_ = connectAgainDue_ || !ResumeWaitsForTheProxy();
        return;
    }
    const QScopedValueRollback running(connectingAgain_, true);
    do {
        connectAgainDue_ = false;
        CarryOutConnectAgain();
    } while (connectAgainDue_);
}

// The lobby sends the player to a table. While the link is down and he still holds his seat,
// that is the table he is at: the request is an attempt of the reconnection, in place of its
// next one, and the table, the hand and its clocks stay. Otherwise a session still under way ends
// here, by the one end every leave takes, with no leave message (the lobby has already moved the
// player): where the lobby's request would only close the socket, the session reset closes it and
// takes the hand and the table with it. A new session starts, with a login, and a handler still
// waiting on the last one stops after its wait, the pause of a leave among them.
void LobbyRequests::CarryOutConnectAgain() {
    if (ResumesTheHand()) {
        const QScopedValueRollback resuming(resumingIn_, std::optional(state_.session.Epoch));
        reconnection_.AttemptAtTheLobbysRequest();
        return;
    }
    if (SessionUnderWay()) {
        // A request that arrived while the connection closed has done the rest.
        if (!leave_.ResetSession())
            return;
    } else {
        ++state_.session.Epoch;
    }
    AnswerLeavesDue();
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
// open yet), with no leave ending the session.
bool LobbyRequests::ResumesTheHand() const {
    return state_.session.LoggedIn && state_.seats[0].SeatMask != 0 &&
           !connection_.GameLinkOpen() && !leave_.Leaving();
}

// While its connection is open or opening, while the player is logged in (a reconnection cycle
// may be running) or holds a seat, and while a leave of it still runs: the reset here then ends
// the session whole, and the leave, which stops after its wait, resets nothing more.
bool LobbyRequests::SessionUnderWay() const {
    return connection_.Socket().state() != QAbstractSocket::UnconnectedState ||
           state_.session.LoggedIn || state_.seats[0].SeatMask != 0 || leave_.Leaving();
}

} // namespace corvana
