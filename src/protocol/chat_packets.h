#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// The chat messages the client sends. The text (and, for phrases and emoticons, the own name)
// is the send routine's to write.

// The chat sub-type of an animated emoticon (byte 9 of a chat message).
inline constexpr quint8 kChatKindEmoticon = 3;

// A typed line from the own seat, to whisperSeat's mask or, with 0, to the whole table.
GamePacket BuildChatLinePacket(quint8 ownSeatMask, quint8 whisperSeat);

// Stock phrase line (from 1) of list 1 or 2 from the own seat, to whisperSeat's mask or, with 0,
// to the whole table. A phrase of list 2 carries the list's mark at byte 13.
GamePacket BuildPhrasePacket(quint8 ownSeatMask, quint8 list, quint8 line, quint8 whisperSeat);

// A chat message carrying emoticon number (1 to 18) from the own seat, to whisperSeat's mask or,
// with 0, to the whole table.
GamePacket BuildEmoticonPacket(quint8 ownSeatMask, quint8 number, quint8 whisperSeat);

} // namespace corvana
