#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/sys_messages.h"

namespace corvana {

void WireNotices(ClientAssembly& app) {
    app.noticeSteps.addSysMsg =
        [lines = ChatLines{app.talk.Text1, app.form.Sysmsg}](const QString& line) {
            QString text = line;
            AddSysMsg(lines, text);
        };
    // The steps are captured by reference: later wiring fills the jackpot and prize steps.
    app.dispatcher.Route(
        MessageHandler::ServerNotice,
        [&steps = app.noticeSteps](const GamePacket& Msg) { ServerNotice(steps, Msg); });
}

} // namespace corvana
