#include "support/table_server/settlement_records.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <algorithm>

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
        // At most 27 cards are listed, while "cardsLeft" carries the full count, so a seat holding
        // more than 27 cards reports more than it lists.
        for (int j = 0; j < static_cast<int>(seat.cardsLeft.size()) && j < 27; ++j)
            packet.Set("card", j, seat.cardsLeft[j]);
        // Only winning seats carry the fee text; a losing seat's record has no "feeText" field
        // set.
        if (seat.won)
            packet.Set("feeText", outcome.feeText);
        records[i] = packet.Packet();
    }
    return records;
}

namespace {

// The side is the roaring seat alone, or the caller alone when the caller is also the partner, or
// the caller and partner, or else the first seat out with the seat across; finishOrder[0] = 3
// gives {3, 1}.
std::vector<int> Side(const HandResult& r) {
    if (r.roar >= 0)
        return {r.roar};
    if (r.caller >= 0)
        return r.caller == r.partner ? std::vector{r.caller} : std::vector{r.caller, r.partner};
    return {r.finishOrder[0], (r.finishOrder[0] + 2) % 4};
}

} // namespace

HandOutcome ScoreHand(const HandResult& r) {
    std::array<int, 4> place{};
    // place inverts finishOrder: {2, 0, 3, 1} gives seat 2 place 1, seat 0 place 2, seat 3 place 3
    // and seat 1 place 4.
    for (int p = 0; p < 4; ++p)
        place[r.finishOrder[p]] = p + 1;
    const std::vector<int> side = Side(r);
    const auto onSide = [&](int seat) { return std::count(side.begin(), side.end(), seat) > 0; };
    int sidePoints = 0;
    int otherPoints = 0;
    for (int seat = 0; seat < 4; ++seat)
        (onSide(seat) ? sidePoints : otherPoints) += r.cardPoints[seat];

    // A roar counts 4, a side of one seat (the caller holding its own card) counts 3, and a pair
    // starts at 1 before the doublings below.
    qint64 multiplier = r.roar >= 0 ? 4 : side.size() == 1 ? 3 : 1;
    // A lone seat wins only by going out first; for a pair this value is replaced below.
    bool sideWins = place[side[0]] == 1;
    if (side.size() == 2) {
        const bool bothTop = place[side[0]] <= 2 && place[side[1]] <= 2;
        const bool bothBottom = place[side[0]] >= 3 && place[side[1]] >= 3;
        if (bothTop || bothBottom)
            multiplier *= 2;
        if (sidePoints == 200 || otherPoints == 200)
            multiplier *= 2;
        sideWins = sidePoints > otherPoints ||
                   (sidePoints == otherPoints && (place[side[0]] == 1 || place[side[1]] == 1));
    }
    const qint64 stake = r.roomBase * multiplier;
    const int winners =
        sideWins ? static_cast<int>(side.size()) : 4 - static_cast<int>(side.size());
    // The losers' stakes are shared among the winners: with stake 30, a lone winner gains 30 * 3 /
    // 1 = 90, while three winners against a lone loser gain 30 * 1 / 3 = 10 each.
    const qint64 gain = stake * (4 - winners) / winners;

    HandOutcome outcome;
    outcome.roomBase = r.roomBase;
    // Both masks stay 0 on a roar or when nobody called.
    outcome.callerMask = r.roar < 0 && r.caller >= 0 ? static_cast<quint8>(1 << r.caller) : 0;
    outcome.partnerMask = r.roar < 0 && r.partner >= 0 ? static_cast<quint8>(1 << r.partner) : 0;
    outcome.feeText = QStringLiteral("服务费");
    for (int seat = 0; seat < 4; ++seat) {
        SeatOutcome& s = outcome.seats[seat];
        // A seat wins when its place on the side matches whether the side won, so seats off the
        // side win exactly when the side loses.
        const bool won = onSide(seat) == sideWins;
        s.mask = static_cast<quint8>(1 << seat);
        s.place = static_cast<quint8>(place[seat]);
        s.won = s.finalWon = won;
        s.subtotal = static_cast<quint64>(r.roomBase);
        s.total = static_cast<quint64>(won ? gain : stake);
        // The 5% fee is taken with integer division, so a gain of 90 pays 4 and keeps 86. A
        // loser's final amount is the full stake.
        s.final = static_cast<quint64>(won ? gain - gain * 5 / 100 : stake);
        s.feePercent = won ? 5 : 0;
        s.level = r.levels[seat];
        s.roar = seat == r.roar;
        s.cardPoints = r.cardPoints[seat];
        s.finalPoints = r.cardPoints[seat];
        s.cardsLeft = r.cardsLeft[seat];
    }
    return outcome;
}

} // namespace corvana::test
