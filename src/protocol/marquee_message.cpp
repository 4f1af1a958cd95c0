/*
 * Decodes the marquee line as the text that ReadMatchText finds from byte 16.
 */
#include "protocol/marquee_message.h"

#include "protocol/match_text.h"

namespace corvana {

MarqueeMessage DecodeMarqueeMessage(const GamePacket& Msg) {
    constexpr int kTextByte = 16;
    return {.Text = ReadMatchText(Msg, kTextByte)};
}

} // namespace corvana
