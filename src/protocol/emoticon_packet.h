#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// The chat sub-type of an animated emoticon (byte 9 of a chat message).
inline constexpr quint8 kChatKindEmoticon = 3;

// A chat message carrying emoticon number (1 to 18) from the own seat, to whisperSeat's mask
// or, with 0, to the whole table. The text and the own name are the send routine's to write.
GamePacket BuildEmoticonPacket(quint8 ownSeatMask, quint8 number, quint8 whisperSeat);

} // namespace corvana
