#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/marquee.h"

namespace corvana {

void WireNotices(ClientAssembly& app) {
    app.noticeSteps.addSysMsg = SysMsgStep(app);
    // The steps are captured by reference: later wiring fills the jackpot and prize steps.
    app.dispatcher.Route(
        MessageHandler::ServerNotice,
        [&steps = app.noticeSteps](const GamePacket& Msg) { ServerNotice(steps, Msg); });
    app.dispatcher.Route(
        MessageHandler::Marquee,
        [&steps = app.noticeSteps](const GamePacket& Msg) { Marquee(steps, Msg); });
}

} // namespace corvana
