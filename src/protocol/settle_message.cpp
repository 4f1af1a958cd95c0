/*
 * Decodes the end-of-hand settlement record from fixed offsets with mixed byte orders. The room
 * base and the point fields are big-endian, while the cards and the money totals are
 * little-endian.
 */
#include "settle_message.h"

#include "platform/text_codec.h"

namespace corvana {
namespace {

constexpr int kFeeTextByte = 175;
constexpr int kFeeTextLast = 194;

QString DecodeFeeText(const GamePacket& Msg) {
    QByteArray bytes;
    int i = kFeeTextByte;
    // A byte of 0x80 or more takes the next byte with it as one GBK character, so a lead byte at
    // 194 still pulls in byte 195.
    while (i <= kFeeTextLast && Msg[i] != 0) {
        const int width = Msg[i] >= 0x80 ? 2 : 1;
        bytes.append(reinterpret_cast<const char*>(Msg.data() + i), width);
        i += width;
    }
    return FromGbk(bytes);
}

} // namespace

SettleMessage DecodeSettleMessage(const GamePacket& Msg) {
    SettleMessage record;
    record.SeatMask = ReadU8(Msg, kSeatMaskByte);
    // The signed big-endian read is reinterpreted as unsigned, so the bytes FF FF FF FF give
    // 4294967295.
    record.RoomBase = static_cast<quint32>(ReadI32Be(Msg, 8));
    record.CoinUnit = ReadU8(Msg, 15);
    record.CardsLeft = ReadU8(Msg, 16);
    for (int j = 0; j < kSettleCardCount; ++j)
        record.Cards[static_cast<size_t>(j)] = ReadI32Le(Msg, 20 + 4 * j);
    record.Place = ReadU8(Msg, 128);
    record.Won = ReadU8(Msg, 129);
    record.Total = ReadU64Le(Msg, 130);
    record.FinalWon = ReadU8(Msg, 138);
    record.Final = ReadU64Le(Msg, 139);
    record.Level = ReadU8(Msg, 147);
    record.Roar = ReadU8(Msg, 148);
    record.Partner = ReadU8(Msg, 149);
    record.Caller = ReadU8(Msg, 150);
    record.CardPoints = ReadU16Be(Msg, 151);
    record.FinalPoints = ReadU16Be(Msg, 153);
    record.FeePercent = ReadU8(Msg, 163);
    record.Capped = ReadU8(Msg, 164);
    record.Subtotal = ReadU64Le(Msg, 165);
    record.FeeText = DecodeFeeText(Msg);
    return record;
}

} // namespace corvana
