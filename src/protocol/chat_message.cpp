/*
 * Decodes MSG_CHAT. The sender, kind, whisper and emoticon come from single bytes, and the sender
 * name is read as single-byte text. The GBK text runs up to a bound found by LastTextByte, and the
 * channel is kept as a checked signed value.
 */
#include "chat_message.h"

#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kSenderByte = 6;
constexpr quint8 kSeatBits = 0x0F;
constexpr int kKindByte = 9;
constexpr int kPhraseLineByte = 10;
constexpr int kWhisperByte = 11;
constexpr int kEmoticonByte = 12;
constexpr int kTextByte = 16;
constexpr int kTextEnd = 216; // no character starts here
constexpr int kSenderNameByte = 217;
constexpr int kLastSenderNameByte = 232;
constexpr int kChannelByte = 236;

// The last byte of the text: a character may start up to byte 215, and a two-byte one starting
// there ends on byte 216.
int LastTextByte(const GamePacket& Msg) {
    int at = kTextByte;
    while (at < kTextEnd && Msg[at] != 0)
        at += Msg[at] >= 0x80 ? 2 : 1;
    // Example: a two-byte character starting at 215 moves at to 217, past kTextEnd, so 216 is the
    // last byte; in every other case the text ends by 215.
    return at > kTextEnd ? kTextEnd : kTextEnd - 1;
}

} // namespace

ChatMessage DecodeChatMessage(const GamePacket& Msg) {
    const qint32 channel = ReadI32Be(Msg, kChannelByte);
    return {.SenderMask = static_cast<quint8>(ReadU8(Msg, kSenderByte) & kSeatBits),
            .SenderName = ReadSingleByteText(Msg, kSenderNameByte, kLastSenderNameByte),
            .Kind = ReadU8(Msg, kKindByte),
            .PhraseLine = ReadU8(Msg, kPhraseLineByte),
            .WhisperMask = ReadU8(Msg, kWhisperByte),
            .Emoticon = ReadU8(Msg, kEmoticonByte),
            .Text = ReadGbkText(Msg, kTextByte, LastTextByte(Msg)),
            .Channel = channel < 0 ? CheckedValue<qint32>::Refused(
                                         channel, "chat channel does not fit its signed field")
                                   : CheckedValue<qint32>::Valid(channel)};
}

} // namespace corvana
