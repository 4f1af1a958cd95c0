#include "rules/settle/settle_record.h"

namespace corvana {

bool StoreSettleRecord(SettleInbox& inbox, const Seats& seats, const SettleMessage& record) {
    if (record.Won == 1)
        inbox.SettleFeeText = record.FeeText;
    inbox.SettleRecords[DisplaySeat(seats, record.SeatMask)] = record;
    if (++inbox.SettleCount < kSeatCount)
        return false;
    inbox.SettleCount = 0;
    return true;
}

} // namespace corvana
