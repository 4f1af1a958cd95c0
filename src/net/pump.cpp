#include "pump.h"

#include "controls/kit/vb_timer.h"
#include "net/game_connection.h"
#include "net/msg_decode.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/program_end.h"
#include "protocol/message_catalogue.h"
#include "protocol/send_msg.h"
#include "protocol/session_messages.h"
#include "state/chat_button.h"
#include "state/client_state.h"

namespace corvana {
namespace {

constexpr int kSendEvery = 1;
constexpr int kRecvEvery = 2;
constexpr int kReloginEvery = 4;
constexpr int kChatBlinkEvery = 8;
constexpr int kLinkCheckEvery = 2;
constexpr int kEmoticonTicks = 60;

void RunWhile(bool flag, const Required<void()>& step) {
    if (flag)
        step();
}

// Switches the pump back on however the tick ends.
class PumpBackOn {
public:
    explicit PumpBackOn(VbTimer& timer) : timer_(timer) {}
    ~PumpBackOn() { timer_.setEnabled(true); }

private:
    VbTimer& timer_;
};

} // namespace

Pump::Pump(ClientState& state, GameConnection& connection, LobbyLink& lobby, FaultTrap& trap,
           Dispatcher& dispatcher, VbTimer& TimerBong, VbTimer& TimerKeepAlive, HookCheck& hooks,
           QObject* parent)
    : QObject(parent), state_(state), connection_(connection), lobby_(lobby),
      dispatcher_(dispatcher), TimerBong_(TimerBong), TimerKeepAlive_(TimerKeepAlive),
      steps_(hooks) {
    trap.Connect(
        &TimerBong_, &VbTimer::Timer, this, [this] { TimerBong_Timer(); }, "pump tick");
    trap.Connect(
        &TimerKeepAlive_, &VbTimer::Timer, this, [this] { TimerKeepAlive_Timer(); }, "keep-alive");
}

void Pump::TimerBong_Timer() {
    // No tick starts while this one lets events run, and the next one always comes.
    TimerBong_.setEnabled(false);
    PumpBackOn backOn(TimerBong_);
    RunSteps();
}

void Pump::RunSteps() {
    NetState& net = state_.net;
    PumpState& pump = state_.pump;
    ++net.SendTicks;
    ++net.RecvTicks;
    ++pump.ReloginTicks;
    ++pump.ChatBlinkTicks;
    ++pump.LinkCheckTicks;
    ++pump.TurnClockTicks;

    steps_.refreshLeftTime();
    RunPrizeSteps();
    ++pump.EmoticonTicks;

    LoginStep();
    SendStep();
    ReceiveStep();
    ChatBlinkStep();
    steps_.callingClock();
    steps_.playClock();
    steps_.betweenHandsClock();
    LinkCheckStep();
    EmoticonStep();
    steps_.badgeAnimation();
}

void Pump::RunPrizeSteps() {
    const PrizeState& prize = state_.prize;
    RunWhile(prize.PoolRolling, steps_.ShowPrizePool);
    RunWhile(prize.MyPrizeRolling, steps_.RollMyPrize);
    RunWhile(prize.JadeShown, steps_.HideJadeShow);
    RunWhile(prize.ScoreDue, steps_.ShowScoreAfterPrize);
    RunWhile(prize.ReadyDue, steps_.SendReadyAfterPrize);
}

// The login waits for the packets the receive step still hands on, so it carries the sequence
// bytes of everything received whole; never for what cannot come through before it: a player's
// leaving that the settlement holds back with nothing behind it that ends the hold (the
// settlement comes over this connection, after the reconnect message) or a part of a packet.
void Pump::LoginStep() {
    PumpState& pump = state_.pump;
    SessionState& session = state_.session;
    if (!NextToDispatch() && pump.ReloginTicks >= kReloginEvery && session.ReloginArmed) {
        lobby_.PostToLobby(WM_LOBBY_RECONNECT);
        if (connection_.IsConnected()) {
            session.LoginPending = true;
            connection_.SendLoginPacket();
            session.LinkCheck = true;
            pump.LinkCheckTicks = 0;
            session.ReloginArmed = false;
            pump.ReloginTicks = 0;
        }
    }
    if (pump.ReloginTicks >= kReloginEvery)
        pump.ReloginTicks = 0;
}

void Pump::SendStep() {
    NetState& net = state_.net;
    if (net.SendTicks >= kSendEvery && net.SendPending) {
        if (HeldBytes(net.sendRing) < kPacketSize)
            net.SendPending = false;
        else
            connection_.SendNextQueued();
        net.SendTicks = 0;
    }
    if (net.SendTicks >= kSendEvery)
        net.SendTicks = 0;
}

void Pump::ReceiveStep() {
    NetState& net = state_.net;
    if (net.RecvTicks >= kRecvEvery && net.DataArrived) {
        Watchdog();
        if (HeldBytes(net.recvRing) >= kPacketSize) {
            if (const std::optional<NextPacket> next = NextToDispatch()) {
                if (next->endsHold)
                    state_.hand.SettleHold = false;
                const ArrivalOrder order = OrderOf(net.recvRing, next->at);
                dispatcher_.MsgDecode(TakePacketAt(net.recvRing, next->at), order);
            }
            if (state_.hand.GameRunning)
                state_.session.WatchdogTicks = 0;
        }
        net.RecvTicks = HeldBytes(net.recvRing) >= kPacketSize ? 1 : 0;
    }
    if (net.RecvTicks >= kRecvEvery)
        net.RecvTicks = 0;
}

// A player's leaving that arrives while the settlement is received waits for the sheet, in its
// place at the head of the ring. Only the rest of the settlement goes past it: it ends the hold,
// and a ring blocked at its head would never let it through. Any other packet that comes next
// ends the hold first, and the leavings waiting are handled in their place before it: a deal
// handled first would have its hand set back to waiting by a leaving of the hand before.
std::optional<Pump::NextPacket> Pump::NextToDispatch() const {
    const RecvRing& ring = state_.net.recvRing;
    if (HeldBytes(ring) < kPacketSize)
        return std::nullopt;
    if (!state_.hand.SettleHold)
        return NextPacket{};
    const std::optional<qint32> past = FirstPacketPast(ring, MSG_PLAYER_LEFT);
    if (!past)
        return std::nullopt;
    if (*past == 0 || PacketTypeAt(ring, *past) == MSG_SETTLE)
        return NextPacket{*past, false};
    return NextPacket{0, true};
}

void Pump::Watchdog() {
    if (!state_.hand.GameRunning)
        return;
    SessionState& session = state_.session;
    if (++session.WatchdogTicks < kWatchdogLimit)
        return;
    session.WatchdogTicks = 0;
    if (!lobby_.LobbyFound())
        EndProgram();
    // The server has gone quiet in the middle of a hand: hand the screen back to the lobby.
    steps_.minimiseMainWindow();
    lobby_.RestoreLobby();
    session.TablePrepared = false;
    steps_.leaveTableLocally();
}

void Pump::ChatBlinkStep() {
    PumpState& pump = state_.pump;
    ChatState& chat = state_.chat;
    if (pump.ChatBlinkTicks >= kChatBlinkEvery && chat.ChatBlink) {
        if (chat.ChatBlinkSteps > 0) {
            steps_.showChatButtonPicture(chat.ChatBlinkSteps % 2 == 1 ? kChatButtonNormalPicture
                                                                      : kChatButtonLitPicture);
            --chat.ChatBlinkSteps;
        } else {
            steps_.showChatButtonPicture(kChatButtonNormalPicture);
            chat.ChatBlink = false;
            pump.ChatBlinkTicks = 0;
        }
    }
    if (pump.ChatBlinkTicks >= kChatBlinkEvery)
        pump.ChatBlinkTicks = 0;
}

void Pump::LinkCheckStep() {
    PumpState& pump = state_.pump;
    SessionState& session = state_.session;
    // A connection to the proxy whose tunnel is not open is no live link.
    if (pump.LinkCheckTicks >= kLinkCheckEvery && session.LinkCheck &&
        !connection_.GameLinkOpen()) {
        if (!lobby_.LobbyFound())
            EndProgram();
        if (session.LoggedIn) {
            session.SessionReady = false;
            session.LinkCheck = false;
            pump.LinkCheckTicks = 0;
            steps_.loadReconnection();
        }
        pump.LinkCheckTicks = 0;
    }
    if (pump.LinkCheckTicks >= kLinkCheckEvery)
        pump.LinkCheckTicks = 0;
}

void Pump::EmoticonStep() {
    PumpState& pump = state_.pump;
    if (state_.chat.EmoticonShowing && pump.EmoticonTicks >= kEmoticonTicks) {
        steps_.clearEmoticons();
        state_.chat.EmoticonShowing = false;
        pump.EmoticonTicks = 0;
    }
    if (pump.EmoticonTicks >= kEmoticonTicks)
        pump.EmoticonTicks = 0;
}

void Pump::TimerKeepAlive_Timer() {
    GamePacket packet = BuildKeepAlivePacket(state_.seats[0].SeatMask);
    SendMsg(state_.net, packet, state_.seats[0].UserName);
}

} // namespace corvana
