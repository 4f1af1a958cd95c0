#pragma once

#include "protocol/game_packet.h"

#include <QString>

namespace corvana {

// The texts of the tournament messages: GBK from first while the position is at most last
// (255 unless a field ends earlier), up to a zero byte where a character would start. A byte
// of 0x80 or more takes the next byte as its second half, even a zero or one behind last. end,
// when given, receives the position of the ending zero byte, or the first position past last
// when the text has none. Not trimmed.
QString ReadMatchText(const GamePacket& Msg, int first, int last = 255, int* end = nullptr);

} // namespace corvana
