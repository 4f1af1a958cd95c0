/*
 * Sends the chat box's line as a chat packet. The line is checked against the whisper prefix, then
 * either stripped of the prefix for a whisper or given the own name for the table. The line is
 * left in state.net.ChatMsg for the send routine, since the packet itself is built from the seat
 * masks alone.
 */
#include "chat/chat_line.h"

#include "chat/whisper.h"
#include "controls/kit/text_controls.h"
#include "protocol/chat_packets.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"

namespace corvana {
namespace {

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
    QString line = Chat.text();
    if (rules.emptyBoxFirst)
        Chat.clear();
    ChatState& chat = state.chat;
    // With no whisper prefix, a line of spaces trims to empty, equals the empty prefix and sends
    // nothing.
    if (line.isEmpty() || TrimBlanks(line) == chat.WhisperPrefix)
        return false;
    quint8 whisperSeat = 0;
    if (!chat.WhisperPrefix.isEmpty() && line.contains(chat.WhisperPrefix)) {
        line = RemoveWhisperPrefix(line, chat.WhisperPrefix);
        whisperSeat = chat.WhisperSeat;
    } else {
        // Detail[0] is the own seat, so a table line starts with the player's own name.
        line = state.seating.Detail[0].username + QStringLiteral("说道： ") + line;
    }
    chat.WhisperPrefix.clear();
    Chat.clear();
    // The text must be stored before SendMsg, because BuildChatLinePacket is given no text.
    state.net.ChatMsg = line;
    GamePacket packet = BuildChatLinePacket(state.seats[0].SeatMask, whisperSeat);
    SendMsg(state.net, packet, state.seats[0].UserName);
    return true;
}

} // namespace corvana
