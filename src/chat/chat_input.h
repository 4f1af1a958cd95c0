#pragma once

#include "controls/kit/vb_timer.h"

#include <QString>
#include <QtGlobal>
#include <random>

namespace corvana {

class KitListBox;
class KitTextBox;
class TimerDriver;
struct ClientState;

// The chat box's keys: Enter sends the line at most once in TimerChat's interval, Backspace in
// the whisper prefix takes the whole prefix away and ends the whisper. The toolbar's send
// button sends the same line under the same block, without a rate limit.
class ChatInput {
public:
    static constexpr int kTimerChatMs = 800;
    static constexpr int kHistoryLines = 100;
    static constexpr qint16 kEnter = 13;
    static constexpr qint16 kBackspace = 8;

    ChatInput(ClientState& state, KitTextBox& Chat, KitListBox& Text1, std::mt19937& random,
              TimerDriver* timers);

    // A character key in the box (keyAscii: 13 Enter, 8 Backspace), before the box takes it.
    // Nothing at all happens outside a session.
    void Chat_KeyPress(qint16 keyAscii);
    // Any change of the box's text: a Backspace armed in the prefix removes the prefix.
    void Chat_Change();
    // The toolbar's send button.
    void SendButton_Click();
    void TimerChat_Timer();

    // Off at start; on from an Enter that found sending allowed until its tick.
    VbTimer TimerChat;

private:
    // Enter's send, at most once in TimerChat's interval.
    void SendLimited();
    void ArmPrefixRemoval();

    ClientState& state_;
    KitTextBox& Chat_;
    KitListBox& Text1_;
    std::mt19937& random_;
    // The box's text when the arming Backspace came, and whether it armed the removal.
    QString savedText_;
    bool removalArmed_ = false;
};

} // namespace corvana
