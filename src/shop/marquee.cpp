/*
 * Decodes a marquee packet and hands its text to the marquee step with colour 0.
 */
#include "shop/marquee.h"

#include "protocol/marquee_message.h"
#include "shop/server_notice.h"

namespace corvana {

void Marquee(const ServerNoticeSteps& steps, const GamePacket& Msg) {
    constexpr quint32 kOwnColours = 0;
    steps.marquee(DecodeMarqueeMessage(Msg).Text, kOwnColours);
}

} // namespace corvana
