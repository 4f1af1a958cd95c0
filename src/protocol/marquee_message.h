#pragma once

#include "protocol/game_packet.h"

#include <QString>

namespace corvana {

// MSG_MARQUEE: one line for the scrolling marquee, GBK from byte 16 to 255.
struct MarqueeMessage {
    QString Text;
};

MarqueeMessage DecodeMarqueeMessage(const GamePacket& Msg);

} // namespace corvana
