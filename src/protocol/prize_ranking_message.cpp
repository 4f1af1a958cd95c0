#include "protocol/prize_ranking_message.h"

#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"

#include <QByteArray>
#include <optional>

namespace corvana {
namespace {

constexpr int kKindByte = 16;
constexpr int kChangedByte = 17;
constexpr quint8 kChangedMark = 255;
constexpr int kCountByte = 18;
constexpr int kFirstRecordByte = 19;
constexpr int kRequestIdByte = 16;

// Offsets inside one record.
constexpr int kNameAt = 4;
constexpr int kNameBytes = 16;
constexpr int kTimeAt = 20;
constexpr int kTextAt = 24;
constexpr int kTextBytes = 24;
constexpr int kExtraAt = 48;
constexpr int kPrizeAt = 50;
constexpr int kGoodsCountAt = 54;
constexpr int kGoodsAt = 55;
constexpr int kGoodsEntryBytes = 6; // 16-bit id, 32-bit count
constexpr int kGoodsAmountOffset = 2;
constexpr int kRecordBytes = 56; // without its goods entries

// The text field keeps room for "...": a one-byte character from this position on, or a
// two-byte one from the position before it, does not fit.
constexpr int kTextShortenedAt = 22;
const QString kShortened = QStringLiteral("...");

bool IsLeadByte(quint8 byte) {
    return byte >= 0x80;
}

// A text field of fieldBytes to its zero byte. A character that would reach past keptBytes
// ends it, with cutMark appended: a name drops a lead byte without its second byte inside the
// field, a description keeps its last two bytes for "...".
QString ReadFieldText(const GamePacket& Msg, int at, int fieldBytes, int keptBytes,
                      const QString& cutMark) {
    QByteArray bytes;
    for (int k = 0; k < fieldBytes;) {
        const quint8 byte = Msg[static_cast<size_t>(at + k)];
        if (byte == 0)
            break;
        const int width = IsLeadByte(byte) ? 2 : 1;
        if (k + width > keptBytes)
            return FromGbk(bytes) + cutMark;
        bytes.append(reinterpret_cast<const char*>(&Msg[static_cast<size_t>(at + k)]), width);
        k += width;
    }
    return FromGbk(bytes);
}

bool IsNonNegative(qint32 value) {
    return value >= 0;
}

// The record at byte at, or nothing when it runs past the packet or breaks a limit.
std::optional<PrizeSort> ReadRecord(const GamePacket& Msg, int at, int* next) {
    if (at + kRecordBytes > kPacketSize)
        return std::nullopt;
    const int goods = ReadU8(Msg, at + kGoodsCountAt);
    const int length = kRecordBytes + kGoodsEntryBytes * goods;
    if (at + length > kPacketSize)
        return std::nullopt;
    PrizeSort record;
    record.ID = ReadI32Le(Msg, at);
    record.Name = ReadFieldText(Msg, at + kNameAt, kNameBytes, kNameBytes, QString());
    record.Time = ReadI32Le(Msg, at + kTimeAt);
    record.Text = ReadFieldText(Msg, at + kTextAt, kTextBytes, kTextShortenedAt, kShortened);
    const quint16 extra = ReadU16Le(Msg, at + kExtraAt);
    record.Prize = ReadI32Le(Msg, at + kPrizeAt);
    if (!IsNonNegative(record.ID) || !IsNonNegative(record.Time) || !IsNonNegative(record.Prize) ||
        extra > 0x7FFF)
        return std::nullopt;
    record.Extra = static_cast<qint16>(extra);
    record.GoodsCount = static_cast<quint8>(goods);
    for (int k = 0; k < goods; ++k) {
        const int entry = at + kGoodsAt + kGoodsEntryBytes * k;
        const qint32 amount = ReadI32Le(Msg, entry + kGoodsAmountOffset);
        if (!IsNonNegative(amount))
            return std::nullopt;
        record.GoodsIds.push_back(ReadU16Le(Msg, entry));
        record.GoodsAmounts.push_back(amount);
    }
    record.Category = ReadU8(Msg, at + length - 1);
    *next = at + length;
    return record;
}

} // namespace

PrizeRankingMessage DecodePrizeRankingMessage(const GamePacket& Msg) {
    PrizeRankingMessage message;
    message.Kind = ReadU8(Msg, kKindByte);
    if (message.Kind != kPrizeRankingKind)
        return message;
    message.Changed = ReadU8(Msg, kChangedByte) == kChangedMark;
    const int n = ReadU8(Msg, kCountByte);
    int at = kFirstRecordByte;
    for (int k = 0; k < n; ++k) {
        std::optional<PrizeSort> record = ReadRecord(Msg, at, &at);
        if (!record)
            break;
        message.Records.push_back(std::move(*record));
    }
    return message;
}

GamePacket BuildPrizeRankingRequestPacket(qint32 lastId) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_PRIZE_RANKING_REQUEST;
    WriteI32Le(packet, kRequestIdByte, lastId);
    return packet;
}

} // namespace corvana
