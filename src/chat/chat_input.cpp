#include "chat/chat_input.h"

#include "chat/chat_line.h"
#include "chat/whisper.h"
#include "controls/kit/text_controls.h"
#include "state/client_state.h"

#include <QTime>

namespace corvana {

ChatInput::ChatInput(ClientState& state, KitTextBox& Chat, KitListBox& Text1, std::mt19937& random,
                     TimerDriver* timers)
    : TimerChat(nullptr, timers), state_(state), Chat_(Chat), Text1_(Text1), random_(random) {
    TimerChat.setInterval(kTimerChatMs);
}

void ChatInput::Chat_KeyPress(qint16 keyAscii) {
    if (!state_.session.SessionReady)
        return;
    // An arming Backspace that changed nothing must not let this key's change restore the
    // text it saw.
    removalArmed_ = false;
    random_.seed(
        static_cast<std::mt19937::result_type>(QTime::currentTime().msecsSinceStartOfDay() / 1000));
    if (Text1_.count() > kHistoryLines)
        Text1_.clear();
    if (keyAscii == kEnter && !state_.chat.ChatBlocked)
        SendLimited();
    if (keyAscii == kBackspace && !state_.chat.WhisperPrefix.isEmpty())
        ArmPrefixRemoval();
}

// The button's line goes out whenever it is pressed: Enter's limit neither holds it nor starts.
void ChatInput::SendButton_Click() {
    if (state_.session.SessionReady && !state_.chat.ChatBlocked)
        SendChatLine(state_, Chat_, kSendButtonRules);
}

void ChatInput::SendLimited() {
    ChatState& chat = state_.chat;
    if (chat.ChatAllowed) {
        chat.ChatAllowed = false;
        TimerChat.setEnabled(true);
        SendChatLine(state_, Chat_, kChatBoxRules);
        return;
    }
    if (Chat_.text().isEmpty())
        return;
    Text1_.addItem(QStringLiteral("（发送消息太快！）"));
    Text1_.scrollToItem(Text1_.item(Text1_.count() - 1), QAbstractItemView::PositionAtTop);
    Chat_.clear();
}

// Only a Backspace that deletes inside the prefix arms the removal; one at the prefix's start
// would delete nothing or a character before it.
void ChatInput::ArmPrefixRemoval() {
    const QString& prefix = state_.chat.WhisperPrefix;
    const QString text = Chat_.text();
    const qsizetype at = text.indexOf(prefix);
    const qsizetype caret = Chat_.cursorPosition();
    if (at < 0 || caret <= at || caret > at + prefix.size())
        return;
    savedText_ = text;
    removalArmed_ = true;
}

void ChatInput::Chat_Change() {
    if (!removalArmed_)
        return;
    removalArmed_ = false;
    ChatState& chat = state_.chat;
    const QString left = RemoveWhisperPrefix(savedText_, chat.WhisperPrefix);
    ForgetWhisper(chat);
    Chat_.setText(left);
    Chat_.setCursorPosition(static_cast<int>(left.size()));
}

void ChatInput::TimerChat_Timer() {
    TimerChat.setEnabled(false);
    state_.chat.ChatAllowed = true;
}

} // namespace corvana
