#include "rules/settle/settle_record.h"

#include "platform/text_codec.h"

#include <algorithm>

namespace corvana {

QString ReadSettleFeeText(const GamePacket& packet) {
    QByteArray bytes;
    int i = settle::kFeeText;
    while (i <= settle::kFeeTextLast && packet[i] != 0) {
        const int width = packet[i] >= 0x80 ? 2 : 1;
        bytes.append(reinterpret_cast<const char*>(packet.data() + i), width);
        i += width;
    }
    return FromGbk(bytes);
}

bool StoreSettleRecord(SettleInbox& inbox, const Seats& seats, const GamePacket& packet) {
    if (packet[settle::kWon] == 1)
        inbox.SettleFeeText = ReadSettleFeeText(packet);
    const int seat = DisplaySeat(seats, packet[kSeatMaskByte]);
    std::copy_n(packet.begin(), kSettleRecordBytes, inbox.SettleRecords[seat].begin());
    if (++inbox.SettleCount < kSeatCount)
        return false;
    inbox.SettleCount = 0;
    return true;
}

quint16 RecordU16Be(const SettleRecord& record, int at) {
    return static_cast<quint16>(record.at(at) << 8 | record.at(at + 1));
}

quint32 RecordU32Be(const SettleRecord& record, int at) {
    return quint32(RecordU16Be(record, at)) << 16 | RecordU16Be(record, at + 2);
}

quint64 RecordU64Le(const SettleRecord& record, int at) {
    quint64 value = 0;
    for (int k = 7; k >= 0; --k)
        value = value << 8 | record.at(at + k);
    return value;
}

CardCode RecordCard(const SettleRecord& record, int index) {
    const int at = settle::kCards + 4 * index;
    quint32 code = 0;
    for (int k = 3; k >= 0; --k)
        code = code << 8 | record.at(at + k);
    return static_cast<CardCode>(code);
}

} // namespace corvana
