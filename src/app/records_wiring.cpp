#include "app/records_wiring.h"

#include "net/pump.h"
#include "platform/app_paths.h"
#include "play/table_context.h"
#include "records/after_hand_sheet.h"
#include "records/records_windows.h"
#include "records/settle_message.h"
#include "session/leave.h"
#include "state/client_state.h"

namespace corvana {

void WireRecords(SettleContext& settle, Pump& pump, TableLeave& leave, const AppPaths& paths) {
    ShopState& shop = settle.table.state.shop;
    shop.UserStakeFile = paths.dataFile(QStringLiteral("userinfo.ini"));
    pump.Steps().ShowScoreAfterPrize = [&settle] { ShowScoreAfterPrize(settle); };
    leave.Steps().clearScoreWindows = [&settle, &shop] {
        settle.records.Reset();
        shop.ScoreDue = false;
    };
}

} // namespace corvana
