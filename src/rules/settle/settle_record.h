#pragma once

#include "protocol/game_packet.h"
#include "rules/seats.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

// The part of a settlement message the sheet reads later: bytes 0 to 180.
inline constexpr int kSettleRecordBytes = 181;
using SettleRecord = std::array<quint8, kSettleRecordBytes>;

// Byte positions of a settlement record.
namespace settle {
inline constexpr int kRoomBase = 8; // 32-bit big-endian
inline constexpr int kCoinUnit = 15;
inline constexpr int kCardsLeft = 16;
inline constexpr int kCards = 20; // 27 codes of 4 bytes, little-endian
inline constexpr int kPlace = 128;
inline constexpr int kWon = 129;
inline constexpr int kTotal = 130; // 64-bit little-endian
inline constexpr int kFinalWon = 138;
inline constexpr int kFinal = 139; // 64-bit little-endian
inline constexpr int kLevel = 147;
inline constexpr int kRoar = 148;
inline constexpr int kPartner = 149;
inline constexpr int kCaller = 150;
inline constexpr int kCardPoints = 151;  // 16-bit big-endian
inline constexpr int kFinalPoints = 153; // 16-bit big-endian
inline constexpr int kFeePercent = 163;
inline constexpr int kCapped = 164;
inline constexpr int kSubtotal = 165; // 64-bit little-endian
inline constexpr int kFeeText = 175;  // 20 bytes of GBK
inline constexpr int kFeeTextLast = 194;
} // namespace settle

// The four records of a hand as they arrive, by display seat.
struct SettleInbox {
    std::array<SettleRecord, kSeatCount> SettleRecords{};
    qint16 SettleCount = 0; // records received since the last sheet, 0 to 3 between messages
    QString SettleFeeText;  // fee text of the last record that won

    // A new hand or another table starts counting afresh, so no stale record reaches its sheet.
    void Reset() { *this = SettleInbox{}; }
};

// Keeps one settlement message under the display seat its seat byte names. True when it is
// the fourth since the last sheet: the count then starts again and the sheet is due.
bool StoreSettleRecord(SettleInbox& inbox, const Seats& seats, const GamePacket& packet);

// The fee text of a winning record: GBK from byte 175, a lead byte in 194 taking 195 as its
// second byte, ending at the first 0 byte where a character would start.
QString ReadSettleFeeText(const GamePacket& packet);

// Unsigned readers over a stored record.
quint16 RecordU16Be(const SettleRecord& record, int at);
quint32 RecordU32Be(const SettleRecord& record, int at);
quint64 RecordU64Le(const SettleRecord& record, int at);
CardCode RecordCard(const SettleRecord& record, int index);

} // namespace corvana
