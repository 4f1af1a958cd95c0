#include "chat_message.h"

namespace corvana {
namespace {

constexpr int kChannelByte = 236;

} // namespace

ChatMessage DecodeChatMessage(const GamePacket& Msg) {
    const qint32 channel = ReadI32Be(Msg, kChannelByte);
    return {.Channel = channel < 0 ? CheckedValue<qint32>::Refused(
                                         channel, "chat channel does not fit its signed field")
                                   : CheckedValue<qint32>::Valid(channel)};
}

} // namespace corvana
