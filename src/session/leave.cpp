#include "leave.h"

#include "controls/pictures/picture_resources.h"
#include "net/game_connection.h"
#include "platform/waits.h"
#include "play/shuffle_display.h"
#include "protocol/player_detail.h"
#include "protocol/seating_messages.h"
#include "protocol/session_messages.h"
#include "session/reconnection.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/session_resets.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

// Elements that the layout has not created yet need no reset.
template <typename Control, typename Action>
void ForEachLoaded(const ControlArray<Control>& controls, Action action) {
    for (int index = 0; index <= controls.UBound(); ++index)
        if (controls.Exists(index))
            action(controls[index]);
}

} // namespace

// Counts a leave as under way for as long as it runs, however it ends.
class TableLeave::UnderWay {
public:
    explicit UnderWay(TableLeave& leave) : leave_(leave) { ++leave_.leavesUnderWay_; }
    ~UnderWay() {
        if (--leave_.leavesUnderWay_ == 0)
            emit leave_.LeaveEnded();
    }
    UnderWay(const UnderWay&) = delete;
    UnderWay& operator=(const UnderWay&) = delete;

private:
    TableLeave& leave_;
};

TableLeave::TableLeave(ClientState& state, GameConnection& connection, Reconnection& reconnection,
                       MainForm& form, WaitService& waits, const SessionResets& resets)
    : state_(state), connection_(connection), reconnection_(reconnection), form_(form),
      waits_(waits), resets_(resets) {}

bool TableLeave::SendLeave() {
    const UnderWay underWay(*this);
    const GamePacket leave = BuildLeavePacket(state_.seats[0].SeatMask);
    StopPumpTasks();
    form_.TimerBong.setEnabled(false);
    form_.TimerKeepAlive.setEnabled(false);
    connection_.WritePacket(leave); // nothing goes out when the socket is not connected
    // A leave of another route (a click) may run whole in here; the lobby's orders wait.
    const SessionMark mark(state_.session);
    waits_.WaitSeconds(kLeavePauseSeconds);
    if (mark.Ended())
        return false;
    state_.session.LoggedIn = false;

    TakeShuffleDown(form_, state_);
    return true;
}

bool TableLeave::ResetSession() {
    const UnderWay underWay(*this);
    ++state_.session.Epoch;
    // Before the close wait: a cycle still repairing the link would otherwise reconnect inside
    // it, for the table being left.
    reconnection_.EndCycle();
    // Only an accepted login of the next session may start a reconnection: a connection lost
    // between that session's login and its reply must not be repaired as this session's hand.
    state_.session.LoggedIn = false;
    state_.hand.GameRunning = false;
    state_.table.AnNiuBlocked[kStartButton] = true;
    StopPumpTasks();
    form_.TimerBong.setEnabled(false);
    form_.TimerKeepAlive.setEnabled(false);
    form_.TimerKeepAlive.setInterval(5000);
    state_.hand.SettleHold = false;
    ForEachLoaded(form_.Sysmsg, [](KitListBox& line) { line.clear(); });

    if (!CloseConnection())
        return false;
    ClearSeats();
    state_.table.VipAnimOn = false;
    ForEachLoaded(form_.OK, [](ImageControl& mark) { mark.setVisible(false); });
    ForEachLoaded(form_.Speak, [](ImageControl& speech) { speech.setVisible(false); });

    // Whatever the rings held belongs to the old connection, and whatever reconnection this
    // session went through, the next one starts with a login: a reconnect message would name a
    // hand of the table left.
    state_.net.recvRing.RecvReadPos = 0;
    state_.net.recvRing.RecvWritePos = 0;
    state_.net.sendRing.SendReadPos = 0;
    state_.net.sendRing.SendWritePos = 0;
    RetypeAsLogin(state_.net.LoginPacket);
    state_.hand.SeatedCount = 0;
    state_.hand.CurJuNum = 0;

    form_.setWindowState(form_.windowState() | Qt::WindowMinimized);
    state_.table.BossKeyDown = false;
    state_.session.FirstStart = true;

    if (form_.AnNiu.Exists(kStartButton)) {
        ImageControl& start = form_.AnNiu[kStartButton];
        LoadGifEntry(start, state_.pictures.AnNiuPicId[kStartButtonPicture]);
        start.setEnabled(true);
    }
    // Last: the features' resets find the connection closed and the seats empty.
    resets_.RunAtLeave();
    return true;
}

void TableLeave::StopPumpTasks() {
    state_.net.SendPending = false;
    state_.net.DataArrived = false;
    state_.session.ReloginArmed = false;
    state_.chat.ChatBlink = false;
    state_.session.LinkCheck = false;
    state_.clock.TurnClock = false;
    state_.clock.NextHandClock = false;
    state_.pump.LinkCheckTicks = 0;
    state_.chat.EmoticonShowing = false;
    state_.pump.EmoticonTicks = 0;
    state_.chat.DBQ_click_time = 0;
}

// Lets written bytes (a leave message) reach the server, but never waits for ever on a peer
// that does not take them: after kCloseWaitMs the connection is cut. A reset that runs inside
// the wait owns the socket from then on (it may already be a new connection).
bool TableLeave::CloseConnection() {
    QTcpSocket& socket = connection_.Socket();
    socket.disconnectFromHost();
    state_.session.LoginPending = false;
    const SessionMark mark(state_.session);
    // A reset inside the wait may already have a new connection opening on the socket.
    waits_.WaitUntil(
        [&] { return mark.Ended() || socket.state() == QAbstractSocket::UnconnectedState; },
        kCloseWaitMs);
    if (mark.Ended())
        return false;
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.abort();
    return true;
}

void TableLeave::ClearSeats() {
    for (int seat = 0; seat < kSeatCount; ++seat) {
        state_.seats[seat].UserName.clear();
        state_.seats[seat].UserId.clear();
        state_.seats[seat].SeatMask = 0;
        ClearLeftPlayer(state_.seating.Detail[seat]);
        state_.table.VipTicks[seat] = 0;
        state_.table.VipPhase[seat] = 0;
    }
    ForEachLoaded(form_.Tou, [](ImageControl& head) { head.setPicture(QPixmap()); });
    ForEachLoaded(form_.Nid, [](KitLabel& label) { label.setCaption(QString()); });
    ForEachLoaded(form_.Cash, [](KitLabel& label) { label.setCaption(QString()); });
    ForEachLoaded(form_.Level, [](KitLabel& label) { label.setCaption(QString()); });
    ForEachLoaded(form_.img_vip, [](ImageControl& badge) { badge.setVisible(false); });
}

} // namespace corvana
