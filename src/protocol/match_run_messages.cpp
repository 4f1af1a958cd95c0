/*
 * Decodes the four tournament run messages at fixed byte offsets and reads each one's trailing
 * text through ReadMatchText. Each number is wrapped in a CheckedValue, so an out-of-range field
 * arrives refused rather than dropped. The sign-up, sign-out, state and list decoders share the
 * run id and start time readers. The list decoder walks repeated nine-byte entries and marks an
 * overlong count with one refused entry.
 */
#include "protocol/match_run_messages.h"

#include "protocol/match_text.h"

namespace corvana {
namespace {

constexpr int kRunIdByte = 16;
constexpr int kStartByte = 20;
constexpr int kResultByte = 24;
constexpr int kSignCountByte = 25;
constexpr int kPoolByte = 27;
constexpr int kSignUpTextByte = 31;
// The sign-out and state texts start right after the one-byte field at 24, which is why this
// equals kSignCountByte.
constexpr int kTextByte = 25;
constexpr int kMyListCountByte = 16;
constexpr int kMyListEntryByte = 17;
constexpr int kMyListEntrySize = 9;
constexpr int kMyListStateOffset = 8;

CheckedValue<qint32> RunId(const GamePacket& Msg, int at) {
    return ReadNonNegativeI32Le(Msg, at, "run id above 2147483647");
}

CheckedValue<qint32> StartTime(const GamePacket& Msg, int at) {
    return ReadNonNegativeI32Le(Msg, at, "start time above 2147483647");
}

CheckedValue<qint16> SignCount(const GamePacket& Msg) {
    const quint16 raw = ReadU16Le(Msg, kSignCountByte);
    // The cast keeps the bit pattern, so a refused count still carries a value: raw 40000 becomes
    // -25536.
    const auto value = static_cast<qint16>(raw);
    return raw > 32767 ? CheckedValue<qint16>::Refused(value, "sign-up count above 32767")
                       : CheckedValue<qint16>::Valid(value);
}

} // namespace

MatchSignUpResultMessage DecodeMatchSignUpResultMessage(const GamePacket& Msg) {
    return {RunId(Msg, kRunIdByte),
            StartTime(Msg, kStartByte),
            ReadU8(Msg, kResultByte),
            SignCount(Msg),
            ReadNonNegativeI32Le(Msg, kPoolByte, "prize pool above 2147483647"),
            ReadMatchText(Msg, kSignUpTextByte)};
}

MatchSignOutResultMessage DecodeMatchSignOutResultMessage(const GamePacket& Msg) {
    return {RunId(Msg, kRunIdByte), ReadU8(Msg, kResultByte), ReadMatchText(Msg, kTextByte)};
}

MatchMyListMessage DecodeMatchMyListMessage(const GamePacket& Msg) {
    const int n = ReadU8(Msg, kMyListCountByte);
    // With 272-byte packets this is (272 - 17) / 9 = 28; the last entry, i = 27, starts at 260 and
    // ends at 268.
    const int fit = (kPacketSize - kMyListEntryByte) / kMyListEntrySize;
    MatchMyListMessage list;
    for (int i = 0; i < n && i < fit; ++i) {
        const int at = kMyListEntryByte + i * kMyListEntrySize;
        list.Entries.push_back(
            {RunId(Msg, at), StartTime(Msg, at + 4), ReadU8(Msg, at + kMyListStateOffset)});
    }
    // n is one byte, so it can reach 255; any count above 28 adds a single refused entry, not one
    // per missing entry.
    if (n > fit) {
        const char* why = "run list entry past byte 271";
        list.Entries.push_back(
            {CheckedValue<qint32>::Refused(0, why), CheckedValue<qint32>::Refused(0, why), 0});
    }
    return list;
}

MatchStateMessage DecodeMatchStateMessage(const GamePacket& Msg) {
    return {RunId(Msg, kRunIdByte), StartTime(Msg, kStartByte), ReadU8(Msg, kResultByte),
            ReadMatchText(Msg, kTextByte)};
}

} // namespace corvana
