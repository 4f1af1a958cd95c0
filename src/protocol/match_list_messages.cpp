/*
 * Decodes the ranking page, the run list and the next-run message. The row-based messages read a
 * declared count and decode only the rows that lie wholly inside the packet, as worked out by
 * FittingRows. They then pass the decoded rows, the declared count and a reason text to
 * PacketRows. Numbers are CheckedValues refused when negative, except start times, which become
 * nullopt.
 */
#include "protocol/match_list_messages.h"

#include "protocol/match_text.h"

namespace corvana {
namespace {

constexpr int kRunIdByte = 16;
constexpr int kStartByte = 20;
constexpr int kLastByte = kPacketSize - 1;

constexpr int kFirstPlaceByte = 24;
constexpr int kRowCountByte = 26;
constexpr int kRowByte = 28;
constexpr int kRowBytes = 36;
constexpr int kRowNameBytes = 32;

constexpr int kRunCountByte = 16;
constexpr int kEntryByte = 17;
constexpr int kEntryBytes = 14;

constexpr int kNextDurationByte = 24;

// How many rows of rowBytes from firstRow lie wholly inside the packet, at most count.
int FittingRows(int firstRow, int rowBytes, int count) {
    // For ranking rows, (272 - 28) / 36 = 6 rows fit. For run entries, (272 - 17) / 14 = 18 fit.
    const int fit = (kLastByte + 1 - firstRow) / rowBytes;
    // The smaller value wins. For ranking rows, a count of 3 gives 3 and a count of 40 gives 6.
    return count < fit ? count : fit;
}

} // namespace

std::optional<qint32> ReadStartTime(const GamePacket& Msg, int at) {
    const qint32 value = ReadI32Le(Msg, at);
    // A negative start is not a fault here; it just means there is no start.
    return value < 0 ? std::nullopt : std::optional<qint32>(value);
}

RankPageMessage DecodeRankPageMessage(const GamePacket& Msg) {
    RankPageMessage page;
    page.CId = ReadNonNegativeI32Le(Msg, kRunIdByte, "ranking run id above 2147483647");
    page.STime = ReadNonNegativeI32Le(Msg, kStartByte, "ranking start above 2147483647");
    page.first = ReadU16Le(Msg, kFirstPlaceByte);
    page.count = ReadNonNegativeI16Le(Msg, kRowCountByte, "ranking row count above 32767");
    // A refused count still has its raw value. A negative raw count is taken as 0, so the loop and
    // PacketRows both get 0; for example, a raw -5 becomes 0.
    const int count = page.count.Raw() < 0 ? 0 : page.count.Raw();
    std::vector<RankPageRow> rows;
    for (int i = 0; i < FittingRows(kRowByte, kRowBytes, count); ++i) {
        const int at = kRowByte + kRowBytes * i;
        // Each row holds the name in bytes at..at + 31 and the score in at + 32..at + 35.
        rows.push_back(
            {ReadMatchText(Msg, at, at + kRowNameBytes - 1),
             ReadNonNegativeI32Le(Msg, at + kRowNameBytes, "ranking score above 2147483647")});
    }
    // The declared count is kept next to the rows actually decoded, together with the reason text.
    // For example, a count of 9 keeps 6 rows and the count 9.
    page.rows = {std::move(rows), count, "ranking row beyond the packet's end"};
    return page;
}

MatchListMessage DecodeMatchListMessage(const GamePacket& Msg) {
    // The count byte ranges from 0 to 255. Each entry holds the id at +0, the start at +4, the
    // duration at +8 and the 16-bit pool base at +12.
    const int count = ReadU8(Msg, kRunCountByte);
    std::vector<MatchListEntry> runs;
    for (int i = 0; i < FittingRows(kEntryByte, kEntryBytes, count); ++i) {
        const int at = kEntryByte + kEntryBytes * i;
        runs.push_back({ReadNonNegativeI32Le(Msg, at, "listed run id above 2147483647"),
                        ReadStartTime(Msg, at + 4),
                        ReadNonNegativeI32Le(Msg, at + 8, "listed duration above 2147483647"),
                        ReadNonNegativeI16Le(Msg, at + 12, "listed pool base above 32767")});
    }
    // As with the ranking page, the declared count goes along with the entries that fit, at most
    // 18.
    return {{std::move(runs), count, "listed run beyond the packet's end"}};
}

NextRunMessage DecodeNextRunMessage(const GamePacket& Msg) {
    // The run id and the start use the same bytes as the ranking page, 16 and 20. The duration
    // follows at 24.
    return {ReadNonNegativeI32Le(Msg, kRunIdByte, "next run's id above 2147483647"),
            ReadStartTime(Msg, kStartByte),
            ReadNonNegativeI32Le(Msg, kNextDurationByte, "next run's duration above 2147483647")};
}

} // namespace corvana
