#include "sample_settlement.h"

#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "rules/pai_type.h"
#include "rules/settle/settle_sheet.h"
#include "support/table_server/settlement_records.h"

namespace corvana {

void ShowSampleSettlement(RecordsWindows& windows) {
    test::HandResult result;
    result.roomBase = 100;
    result.finishOrder = {0, 3, 2, 1};
    result.cardPoints = {85, 30, 60, 25};
    result.cardsLeft[1] = {MakeCardCode(kFaceKing, kSpades), MakeCardCode(kFaceFive, kHearts),
                           MakeCardCode(kFaceTen, kClubs)};
    result.levels = {12, 3, 27, 40};
    result.caller = 0;
    result.partner = 2;
    test::HandOutcome outcome = test::ScoreHand(result);
    outcome.seats[1].capped = 1;

    Seats seats{};
    seats[0].SeatMask = 1;
    SettleInbox inbox;
    const auto records = test::SettlementRecords(outcome);
    for (const GamePacket& record : records)
        StoreSettleRecord(inbox, seats, DecodeSettleMessage(record));
    std::array<qint16, kBombLogSize> bombs{};
    bombs[0] = pai::kSixOfAKind;
    bombs[1] = 3;
    bombs[2] = pai::kSpadesFiveTenKing;
    bombs[3] = 0;
    bombs[kBombLogSize - 1] = 2;
    const SettleSheet sheet = BuildSettleSheet(
        {inbox.SettleRecords, inbox.SettleFeeText, bombs, {12000, 800, 5600, 300}, {}, 0},
        inbox.SettleRecords[3]);
    const SheetNames names{{{"自己", "0"}, {"左家", "11"}, {"对家", "5"}, {"右家", "16"}}};
    windows.ShowSettlement(sheet, 1, names, {});
    windows.Score().CentreOverMain();
    windows.Score().show();
    windows.Score().raise();
}

} // namespace corvana
