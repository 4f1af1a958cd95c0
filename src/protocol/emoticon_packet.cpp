/*
 * Builds the emoticon chat message from a zeroed client packet carrying type and seat, then sets
 * the chat kind, the whisper target and the emoticon number by direct index.
 */
#include "emoticon_packet.h"

#include "protocol/message_catalogue.h"

namespace corvana {
namespace {

constexpr int kChatKindByte = 9;
constexpr int kWhisperSeatByte = 10;
constexpr int kEmoticonByte = 12;

} // namespace

GamePacket BuildEmoticonPacket(quint8 ownSeatMask, quint8 number, quint8 whisperSeat) {
    GamePacket packet = NewClientPacket(MSG_CHAT, ownSeatMask);
    packet[kChatKindByte] = kChatKindEmoticon;
    packet[kWhisperSeatByte] = whisperSeat;
    packet[kEmoticonByte] = number;
    return packet;
}

} // namespace corvana
