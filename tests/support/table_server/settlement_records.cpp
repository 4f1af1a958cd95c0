#include "support/table_server/settlement_records.h"

#include "net/protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {

std::array<GamePacket, 4> SettlementRecords(const HandOutcome& outcome) {
    std::array<GamePacket, 4> records{};
    for (int i = 0; i < 4; ++i) {
        const SeatOutcome& seat = outcome.seats[i];
        ServerPacket packet(MSG_SETTLE);
        packet.Set("seat", seat.mask)
            .Set("roomBase", outcome.roomBase)
            .Set("unit", outcome.unit)
            .Set("cardsLeft", static_cast<qint64>(seat.cardsLeft.size()))
            .Set("place", seat.place)
            .Set("won", seat.won ? 1 : 0)
            .Set("total", static_cast<qint64>(seat.total))
            .Set("finalWon", seat.finalWon ? 1 : 0)
            .Set("final", static_cast<qint64>(seat.final))
            .Set("level", seat.level)
            .Set("roar", seat.roar ? 1 : 0)
            .Set("partner", outcome.partnerMask)
            .Set("caller", outcome.callerMask)
            .Set("cardPoints", seat.cardPoints)
            .Set("finalPoints", seat.finalPoints)
            .Set("feePercent", seat.feePercent)
            .Set("capped", seat.capped)
            .Set("subtotal", static_cast<qint64>(seat.subtotal));
        for (int j = 0; j < static_cast<int>(seat.cardsLeft.size()) && j < 27; ++j)
            packet.Set("card", j, seat.cardsLeft[j]);
        if (seat.won)
            packet.Set("feeText", outcome.feeText);
        records[i] = packet.Packet();
    }
    return records;
}

} // namespace corvana::test
