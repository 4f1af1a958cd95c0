#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// MSG_CHAT as the dispatcher sees it: the channel, signed 32-bit big-endian; a channel whose top
// bit is set does not fit and faults where it is taken.
struct ChatMessage {
    CheckedValue<qint32> Channel;
};

ChatMessage DecodeChatMessage(const GamePacket& Msg);

} // namespace corvana
