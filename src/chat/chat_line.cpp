#include "chat/chat_line.h"

#include "chat/whisper.h"
#include "controls/kit/text_controls.h"
#include "protocol/message_catalogue.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"

namespace corvana {
namespace {

constexpr int kWhisperByte = 11;

// Spaces only are blanks here: a line of tabs or full-width spaces is still sent.
QString TrimBlanks(const QString& text) {
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    while (end > first && text[end - 1] == u' ')
        --end;
    return text.mid(first, end - first);
}

} // namespace

bool SendChatLine(ClientState& state, KitTextBox& Chat, ChatLineRules rules) {
    GamePacket packet = NewClientPacket(MSG_CHAT, state.seats[0].SeatMask);
    QString line = Chat.text();
    if (rules.emptyBoxFirst)
        Chat.clear();
    ChatState& chat = state.chat;
    if (line.isEmpty() || TrimBlanks(line) == chat.WhisperPrefix)
        return false;
    if (!chat.WhisperPrefix.isEmpty() && line.contains(chat.WhisperPrefix)) {
        line = RemoveWhisperPrefix(line, chat.WhisperPrefix);
        packet[kWhisperByte] = chat.WhisperSeat;
    } else {
        line = state.seating.Detail[0].username + QStringLiteral("说道： ") + line;
    }
    chat.WhisperPrefix.clear();
    Chat.clear();
    state.net.ChatMsg = line;
    SendMsg(state.net, packet, state.seats[0].UserName);
    return true;
}

} // namespace corvana
