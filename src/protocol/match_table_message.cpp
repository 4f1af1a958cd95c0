/*
 * Decodes a match table message. Three 32-bit header numbers are each limited to 0..32767. Then
 * come four fixed 28-byte seat records starting at byte 28, each with a single-byte name, a score
 * and a place.
 */
#include "protocol/match_table_message.h"

#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kTableByte = 16;
constexpr int kUnusedByte = 20;
constexpr int kCountByte = 24;
constexpr int kFirstRecordByte = 28;
constexpr int kRecordBytes = 28;
constexpr int kNameBytes = 16;
constexpr int kScoreOffset = 20;
constexpr int kSortOffset = 24;
constexpr qint32 kShortMax = 32767;

// A 32-bit field that must hold a 16-bit non-negative number.
CheckedValue<qint32> ReadShortRange(const GamePacket& Msg, int at, const char* why) {
    // A value already refused by ReadNonNegativeI32Le stays refused; a valid one above 32767 is
    // refused here with its raw value kept.
    const CheckedValue<qint32> value = ReadNonNegativeI32Le(Msg, at, why);
    if (value.IsValid() && value.Raw() > kShortMax)
        return CheckedValue<qint32>::Refused(value.Raw(), why);
    return value;
}

} // namespace

MatchTableMessage DecodeMatchTableMessage(const GamePacket& Msg) {
    MatchTableMessage message{
        ReadShortRange(Msg, kTableByte, "match table number outside 0..32767"),
        ReadShortRange(Msg, kUnusedByte, "match table field outside 0..32767"),
        ReadShortRange(Msg, kCountByte, "match seat count outside 0..32767"),
        {}};
    // All four records are decoded whatever count says. Record 3 starts at 28 + 28 * 3 = 112, and
    // bytes 16..19 of each record are never read.
    for (int i = 0; i < MatchTableMessage::kSeatRecords; ++i) {
        const int at = kFirstRecordByte + kRecordBytes * i;
        MatchSeatRecord& seat = message.seats[static_cast<size_t>(i)];
        seat.username = ReadSingleByteText(Msg, at, at + kNameBytes - 1);
        seat.match_score =
            ReadNonNegativeI32Le(Msg, at + kScoreOffset, "match score above 2147483647");
        seat.match_sort =
            ReadNonNegativeI32Le(Msg, at + kSortOffset, "match place above 2147483647");
    }
    return message;
}

} // namespace corvana
