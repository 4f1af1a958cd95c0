#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "records/after_hand_sheet.h"
#include "records/ready_sequence.h"

#include <utility>

namespace corvana {
namespace {

constexpr int kScoreButton = 5;
constexpr int kHeroButton = 6;

} // namespace

void WireRecords(ClientAssembly& app) {
    SettleContext& settle = app.settle;
    app.dispatcher.Route(MessageHandler::Settle,
                         [&settle](const GamePacket& Msg) { SettleFrame(settle, Msg); });
    RecordsWindows& records = app.records;
    app.table.sideWindows.Register(SideWindowId::Score,
                                   [&records] { return records.ScoreIfCreated(); });
    app.table.sideWindows.Register(SideWindowId::Hero,
                                   [&records] { return records.HeroIfCreated(); });

    ShopState& shop = app.state.shop;
    shop.UserStakeFile = app.paths.dataFile(QStringLiteral("userinfo.ini"));
    // A sheet still due from the table left does not show at the next.
    app.leave.Steps().clearScoreWindows = [&records, &shop] {
        records.Reset();
        shop.ScoreDue = false;
    };
    PumpSteps& steps = app.pump.Steps();
    steps.ShowScoreAfterPrize = [&settle] { ShowScoreAfterPrize(settle); };
    steps.SendReadyAfterPrize = [&settle] { SendReadyAfterPrize(settle); };
}

void WireLaidOutRecords(ClientAssembly& app) {
    MainForm& form = app.form;
    for (const auto& [button, toggle] : {std::pair{kScoreButton, &RecordsWindows::ToggleScore},
                                         std::pair{kHeroButton, &RecordsWindows::ToggleHero}}) {
        if (form.AnNiu.Exists(button))
            app.trap.Connect(&form.AnNiu[button].Mouse(), &MouseEvents::Click, &form,
                             [&records = app.records, toggle = toggle] { (records.*toggle)(); });
    }
}

} // namespace corvana
