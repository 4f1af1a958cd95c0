/*
 * Builds the client's three MSG_CHAT variants on a new client packet: a typed line, a stock phrase
 * and an emoticon, each carrying the seat spoken to.
 */
#include "chat_packets.h"

#include "protocol/message_catalogue.h"

namespace corvana {
namespace {

constexpr int kChatKindByte = 9;
constexpr int kPhraseLineByte = 10;
constexpr int kLineWhisperByte = 11;
constexpr int kPhraseList2MarkByte = 13;
constexpr quint8 kPhraseList2Mark = 97;
constexpr quint8 kPhraseList2 = 2;
// Emoticons carry the whisper seat in byte 10, where phrases carry the line number; lines and
// phrases put it in byte 11.
constexpr int kEmoticonWhisperByte = 10;
constexpr int kEmoticonByte = 12;

} // namespace

GamePacket BuildChatLinePacket(quint8 ownSeatMask, quint8 whisperSeat) {
    GamePacket packet = NewClientPacket(MSG_CHAT, ownSeatMask);
    packet[kLineWhisperByte] = whisperSeat;
    return packet;
}

GamePacket BuildPhrasePacket(quint8 ownSeatMask, quint8 list, quint8 line, quint8 whisperSeat) {
    GamePacket packet = NewClientPacket(MSG_CHAT, ownSeatMask);
    // Only the second phrase list also sets its mark byte, byte 13.
    if (list == kPhraseList2)
        packet[kPhraseList2MarkByte] = kPhraseList2Mark;
    packet[kChatKindByte] = list;
    packet[kPhraseLineByte] = line;
    packet[kLineWhisperByte] = whisperSeat;
    return packet;
}

GamePacket BuildEmoticonPacket(quint8 ownSeatMask, quint8 number, quint8 whisperSeat) {
    GamePacket packet = NewClientPacket(MSG_CHAT, ownSeatMask);
    packet[kChatKindByte] = kChatKindEmoticon;
    packet[kEmoticonWhisperByte] = whisperSeat;
    packet[kEmoticonByte] = number;
    return packet;
}

} // namespace corvana
