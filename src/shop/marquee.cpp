#include "shop/marquee.h"

#include "platform/run_if.h"
#include "protocol/marquee_message.h"
#include "shop/server_notice.h"

namespace corvana {

void Marquee(const ServerNoticeSteps& steps, const GamePacket& Msg) {
    constexpr quint32 kOwnColours = 0;
    RunIf(steps.marquee, DecodeMarqueeMessage(Msg).Text, kOwnColours);
}

} // namespace corvana
