/*
 * Decodes the four match announcements. The sign-up count, pool and champion messages each begin
 * with the run id at byte 16 and the start at byte 20, read by RunId and Start. Their remaining
 * fields follow from byte 24. Each number is a CheckedValue, refused when its top bit is set.
 */
#include "protocol/match_announce_messages.h"

#include "protocol/match_text.h"

namespace corvana {
namespace {

constexpr int kRunIdByte = 16;
constexpr int kStartByte = 20;
constexpr int kCountByte = 24;
// In the sign-up count message, the 16-bit count takes bytes 24..25, which pushes the pool to byte
// 26. The pool message has its pool at byte 24.
constexpr int kCountPoolByte = 26;
constexpr int kPoolByte = 24;
constexpr int kNameByte = 24;
// The champion's name is bounded at byte 55, so the prize text starts right after, at 56.
constexpr int kLastNameByte = 55;
constexpr int kPrizeByte = 56;
constexpr int kSecondsByte = 16;

CheckedValue<qint32> RunId(const GamePacket& Msg) {
    return ReadNonNegativeI32Le(Msg, kRunIdByte, "announced run id above 2147483647");
}

CheckedValue<qint32> Start(const GamePacket& Msg) {
    return ReadNonNegativeI32Le(Msg, kStartByte, "announced start above 2147483647");
}

} // namespace

SignUpCountMessage DecodeSignUpCountMessage(const GamePacket& Msg) {
    // The brace order must follow the struct's fields: CId, STime, count, pool.
    return {RunId(Msg), Start(Msg),
            ReadNonNegativeI16Le(Msg, kCountByte, "sign-up count above 32767"),
            ReadNonNegativeI32Le(Msg, kCountPoolByte, "prize pool above 2147483647")};
}

MatchPoolMessage DecodeMatchPoolMessage(const GamePacket& Msg) {
    return {RunId(Msg), Start(Msg),
            ReadNonNegativeI32Le(Msg, kPoolByte, "prize pool above 2147483647")};
}

MatchChampionMessage DecodeMatchChampionMessage(const GamePacket& Msg) {
    return {RunId(Msg), Start(Msg), ReadMatchText(Msg, kNameByte, kLastNameByte),
            ReadMatchText(Msg, kPrizeByte)};
}

MatchRemindMessage DecodeMatchRemindMessage(const GamePacket& Msg) {
    // The reminder carries no run id; its seconds field sits at byte 16.
    return {ReadNonNegativeI32Le(Msg, kSecondsByte, "reminder seconds above 2147483647")};
}

} // namespace corvana
