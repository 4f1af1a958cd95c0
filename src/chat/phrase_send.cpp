#include "chat/phrase_send.h"

#include "controls/kit/text_controls.h"
#include "protocol/message_catalogue.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"

namespace corvana {
namespace {

constexpr int kListByte = 9;
constexpr int kLineByte = 10;
constexpr int kWhisperByte = 11;
constexpr int kList2MarkByte = 13;
constexpr quint8 kList2Mark = 97;

} // namespace

bool SendPhrase(ClientState& state, KitTextBox& Chat, PhraseBook& book, PhraseList list, int row) {
    if (!state.session.SessionReady)
        return false;
    const QStringList& lines = book.Lines(list);
    if (row < 0 || row >= lines.size())
        return false;
    GamePacket packet = NewClientPacket(MSG_CHAT, state.seats[0].SeatMask);
    if (list == PhraseList::List2)
        packet[kList2MarkByte] = kList2Mark;
    packet[kListByte] = static_cast<quint8>(list);
    packet[kLineByte] = static_cast<quint8>(row + 1);

    ChatState& chat = state.chat;
    const QString& phrase = lines[row];
    if (!chat.WhisperPrefix.isEmpty() && Chat.text().contains(chat.WhisperPrefix)) {
        state.net.ChatMsg = phrase;
        packet[kWhisperByte] = chat.WhisperSeat;
    } else {
        state.net.ChatMsg = state.seating.Detail[0].username + QStringLiteral("说道: ") + phrase;
    }
    Chat.clear();
    chat.WhisperPrefix.clear();
    SendMsg(state.net, packet, state.seats[0].UserName);
    return true;
}

} // namespace corvana
