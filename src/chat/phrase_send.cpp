/*
 * Turns a double-click on a stock phrase into an outgoing chat packet, choosing between a whisper
 * and a table message from the chat box's text.
 */
#include "chat/phrase_send.h"

#include "controls/kit/text_controls.h"
#include "protocol/chat_packets.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"

namespace corvana {

bool SendPhrase(ClientState& state, KitTextBox& Chat, PhraseBook& book, PhraseList list, int row) {
    if (!state.session.SessionReady)
        return false;
    const QStringList& lines = book.Lines(list);
    if (row < 0 || row >= lines.size())
        return false;
    ChatState& chat = state.chat;
    const QString& phrase = lines[row];
    quint8 whisperSeat = 0;
    // A whisper holds only while the box still contains the recorded prefix; an empty prefix never
    // counts as one.
    if (!chat.WhisperPrefix.isEmpty() && Chat.text().contains(chat.WhisperPrefix)) {
        state.net.ChatMsg = phrase;
        whisperSeat = chat.WhisperSeat;
    } else {
        state.net.ChatMsg = state.seating.Detail[0].username + QStringLiteral("说道: ") + phrase;
    }
    Chat.clear();
    chat.WhisperPrefix.clear();
    GamePacket packet = BuildPhrasePacket(state.seats[0].SeatMask, static_cast<quint8>(list),
                                          static_cast<quint8>(row + 1), whisperSeat);
    SendMsg(state.net, packet, state.seats[0].UserName);
    return true;
}

} // namespace corvana
