/*
 * Decodes a server notice into a range-checked mode, its GBK text and three colour bytes, which
 * are read for every mode.
 */
#include "protocol/server_notice_message.h"

#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kModeByte = 16;
constexpr int kTextByte = 18;
constexpr int kAwardTextByte = 19; // the award modes keep byte 18 for themselves
constexpr int kLastTextByte = 255;
constexpr int kRedByte = 9;
constexpr int kGreenByte = 10;
constexpr int kBlueByte = 11;
constexpr qint32 kHighestMode = 32767;

} // namespace

ServerNoticeMessage DecodeServerNoticeMessage(const GamePacket& Msg) {
    const qint32 mode = ReadU16Le(Msg, kModeByte);
    ServerNoticeMessage notice;
    // The mode is read as 16 unsigned bits, so only 32768 to 65535 can be refused; the text and
    // colours are still decoded in that case.
    notice.Mode = mode > kHighestMode
                      ? CheckedValue<qint32>::Refused(mode, "notice mode above 32767")
                      : CheckedValue<qint32>::Valid(mode);
    const bool award = mode == kNoticeOwnPrize || mode == kNoticeWealthOdds;
    notice.Text = ReadGbkText(Msg, award ? kAwardTextByte : kTextByte, kLastTextByte);
    notice.Red = ReadU8(Msg, kRedByte);
    notice.Green = ReadU8(Msg, kGreenByte);
    notice.Blue = ReadU8(Msg, kBlueByte);
    return notice;
}

} // namespace corvana
