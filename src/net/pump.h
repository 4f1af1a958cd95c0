#pragma once

#include <QObject>
#include <functional>

namespace corvana {

struct ClientState;
class Dispatcher;
class FaultTrap;
class GameConnection;
class LobbyLink;
class VbTimer;

// The steps of a pump tick that other parts of the client carry out; an empty step does
// nothing. The pump decides when each runs.
struct PumpSteps {
    std::function<void()> refreshLeftTime;
    // The prize and jade sequence, each called only while its flag in PrizeState is set.
    std::function<void()> ShowPrizePool;
    std::function<void()> RollMyPrize;
    std::function<void()> HideJadeShow;
    std::function<void()> ShowScoreAfterPrize;
    std::function<void()> SendReadyAfterPrize;
    // Shows toolbar picture entry 2 (normal) or 3 on the chat-history button.
    std::function<void(int picEntry)> showChatButtonPicture;
    std::function<void()> callingClock;
    std::function<void()> playClock;
    std::function<void()> betweenHandsClock;
    // Loads the hidden reconnection controller once a logged-in connection is lost.
    std::function<void()> loadReconnection;
    // Clears and hides the four seat emoticon players.
    std::function<void()> clearEmoticons;
    std::function<void()> badgeAnimation;
    // The watchdog's local leave: minimise the table window, then (after the lobby is
    // restored) reset the session and the hand and clear the table.
    std::function<void()> minimiseMainWindow;
    std::function<void()> leaveTableLocally;
};

// The 50 ms pump: the login attempts, one queued packet out and one received packet in per
// tick, the watchdog, the link check and the animation steps; and the 5 s keep-alive.
class Pump : public QObject {
    Q_OBJECT

public:
    static constexpr int kTickMs = 50;
    static constexpr int kKeepAliveMs = 5000;
    static constexpr int kWatchdogLimit = 5000;

    // Both timers tick through trap.
    Pump(ClientState& state, GameConnection& connection, LobbyLink& lobby, FaultTrap& trap,
         Dispatcher& dispatcher, VbTimer& TimerBong, VbTimer& TimerKeepAlive,
         QObject* parent = nullptr);

    PumpSteps& Steps() { return steps_; }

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
