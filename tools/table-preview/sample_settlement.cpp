/*
 * Builds score sheets the same way received settlement records do, and shows two of them in the
 * records windows. SampleSheet scores a fixed hand, decodes each resulting settlement packet into
 * an inbox, adds a bomb log and builds the sheet from it. SettleTwoSampleHands loads head
 * pictures, seats the four players and shows the two sheets.
 */
#include "sample_settlement.h"

#include "controls/pictures/picture_resources.h"
#include "records/records_windows.h"
#include "rules/pai_type.h"
#include "rules/settle/settle_sheet.h"
#include "state/image_res_tables.h"
#include "support/table_server/settlement_records.h"

namespace corvana {

namespace {

SettleSheet SampleSheet(const std::array<int, 4>& finishOrder, int bombCount) {
    test::HandResult result;
    result.roomBase = 100;
    result.finishOrder = finishOrder;
    result.cardPoints = {85, 30, 60, 25};
    result.cardsLeft[1] = {MakeCardCode(kFaceKing, kSpades), MakeCardCode(kFaceFive, kHearts),
                           MakeCardCode(kFaceTen, kClubs)};
    result.levels = {12, 3, 27, 40};
    result.caller = 0;
    result.partner = 2;
    test::HandOutcome outcome = test::ScoreHand(result);
    // Seat 1 is marked capped only after scoring, so the capped mark reaches the settlement
    // records built below.
    outcome.seats[1].capped = 1;

    Seats seats{};
    seats[0].SeatMask = 1;
    SettleInbox inbox;
    for (const GamePacket& record : test::SettlementRecords(outcome))
        StoreSettleRecord(inbox, seats, DecodeSettleMessage(record));
    std::array<qint16, kBombLogSize> bombs{};
    const std::array<qint16, 4> sampleBombs{pai::kSixOfAKind, 3, pai::kSpadesFiveTenKing, 0};
    // Each bomb takes two slots copied from sampleBombs, and the last slot counts the bombs.
    // bombCount 2 copies all four values and stores 2; bombCount 0 leaves the log all zero. Values
    // above 2 read past sampleBombs.
    for (int k = 0; k < 2 * bombCount; ++k)
        bombs[static_cast<size_t>(k)] = sampleBombs[static_cast<size_t>(k)];
    bombs[kBombLogSize - 1] = static_cast<qint16>(bombCount);
    return BuildSettleSheet(
        {inbox.SettleRecords, inbox.SettleFeeText, bombs, {12000, 800, 5600, 300}, {}, 0},
        inbox.SettleRecords[3]);
}

} // namespace

void SettleTwoSampleHands(RecordsWindows& windows, const ImageResTables& pictures) {
    const SheetNames names{{{"自己", "0"}, {"左家", "11"}, {"对家", "5"}, {"右家", "16"}}};
    std::array<QPixmap, 4> heads;
    for (int s = 0; s < 4; ++s) {
        const int head = names[s].PicIndex.toInt();
        // A head entry that yields no picture id leaves that seat's pixmap null; the seat is still
        // shown.
        if (const auto id = PictureIdFromEntry(pictures.HeadPicId[head]))
            heads[s] = GetResPicture(*id, u"GIF");
        windows.ShowSeat(s, names[s].Name, heads[s]);
    }
    windows.ShowSettlement(SampleSheet({0, 3, 2, 1}, 2), 1, names, heads);
    windows.ShowSettlement(SampleSheet({1, 2, 0, 3}, 0), 2, names, heads);
}

} // namespace corvana
