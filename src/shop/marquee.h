#pragma once

#include "protocol/game_packet.h"

namespace corvana {

struct ServerNoticeSteps;

// MSG_MARQUEE: the line goes to the marquee in the marquee's own colours.
void Marquee(const ServerNoticeSteps& steps, const GamePacket& Msg);

} // namespace corvana
