#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireRecords(ClientAssembly& app) {
    SettleContext& settle = app.settle;
    app.dispatcher.Route(MessageHandler::Settle,
                         [&settle](const GamePacket& Msg) { SettleFrame(settle, Msg); });
    RecordsWindows& records = app.records;

    app.state.shop.UserStakeFile = app.paths.dataFile(QStringLiteral("userinfo.ini"));
    // A sheet still due from the table left does not show at the next. At the leave only: a
    // login without a leave stays at the same table, whose sheets are still the player's.
    PrizeState& prize = app.state.prize;
    app.resets.Add("score windows", ResetWhen::LeaveOnly,
                   [&records, &prize, &sheets = app.state.settle] {
                       records.Reset();
                       prize.ScoreDue = false;
                       sheets.ResetForTable();
                   });
}

} // namespace corvana
