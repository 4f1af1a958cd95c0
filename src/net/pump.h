#pragma once

#include "platform/hooks.h"

#include <QObject>
#include <QtGlobal>
#include <optional>

namespace corvana {

struct ClientState;
class Dispatcher;
class FaultTrap;
class GameConnection;
class LobbyLink;
class VbTimer;

// The steps of a pump tick that other parts of the client carry out. The pump decides when
// each runs.
struct PumpSteps : HookGroup {
    using HookGroup::HookGroup;

    Required<void()> refreshLeftTime{*this, "PumpSteps::refreshLeftTime"};
    // The prize and jade sequence, each called only while its flag in PrizeState is set.
    Required<void()> ShowPrizePool{*this, "PumpSteps::ShowPrizePool"};
    Required<void()> RollMyPrize{*this, "PumpSteps::RollMyPrize"};
    Required<void()> HideJadeShow{*this, "PumpSteps::HideJadeShow"};
    Required<void()> ShowScoreAfterPrize{*this, "PumpSteps::ShowScoreAfterPrize"};
    Required<void()> SendReadyAfterPrize{*this, "PumpSteps::SendReadyAfterPrize"};
    // Shows toolbar picture entry 2 (normal) or 3 on the chat-history button.
    Required<void(int picEntry)> showChatButtonPicture{*this, "PumpSteps::showChatButtonPicture"};
    Required<void()> callingClock{*this, "PumpSteps::callingClock"};
    Required<void()> playClock{*this, "PumpSteps::playClock"};
    Required<void()> betweenHandsClock{*this, "PumpSteps::betweenHandsClock"};
    // Loads the hidden reconnection controller once a logged-in connection is lost.
    Required<void()> loadReconnection{*this, "PumpSteps::loadReconnection"};
    // Clears and hides the four seat emoticon players.
    Required<void()> clearEmoticons{*this, "PumpSteps::clearEmoticons"};
    Required<void()> badgeAnimation{*this, "PumpSteps::badgeAnimation"};
    // The watchdog's local leave: minimise the table window, then (after the lobby is
    // restored) reset the session and the hand and clear the table.
    Required<void()> minimiseMainWindow{*this, "PumpSteps::minimiseMainWindow"};
    Required<void()> leaveTableLocally{*this, "PumpSteps::leaveTableLocally"};
};

// The 50 ms pump: the login attempts, one queued packet out and one received packet in per
// tick, the watchdog, the link check and the animation steps; and the 5 s keep-alive.
class Pump : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 50;
    static constexpr int kKeepAliveMs = 5000;
    static constexpr int kWatchdogLimit = 5000;

    // Both timers tick through trap; the steps join hooks.
    Pump(ClientState& state, GameConnection& connection, LobbyLink& lobby, FaultTrap& trap,
         Dispatcher& dispatcher, VbTimer& TimerBong, VbTimer& TimerKeepAlive, HookCheck& hooks,
         QObject* parent = nullptr);

    PumpSteps& Steps() { return steps_; }
    const PumpSteps& Steps() const { return steps_; }

    void TimerBong_Timer();
    void TimerKeepAlive_Timer();
    // The prize side's steps of a tick, in their order, each while its flag is set (a step sees
    // what the ones before it changed).
    void RunPrizeSteps();

private:
    void RunSteps();
    void LoginStep();
    void SendStep();
    void ReceiveStep();
    // The next packet the receive step hands on: where it lies, in packets from the read index,
    // and whether taking it ends the settlement's hold.
    struct NextPacket {
        qint32 at = 0;
        bool endsHold = false;
    };
    std::optional<NextPacket> NextToDispatch() const;
    void Watchdog();
    void ChatBlinkStep();
    void LinkCheckStep();
    void EmoticonStep();

    ClientState& state_;
    GameConnection& connection_;
    LobbyLink& lobby_;
    Dispatcher& dispatcher_;
    VbTimer& TimerBong_;
    VbTimer& TimerKeepAlive_;
    PumpSteps steps_;
};

} // namespace corvana
