/*
 * Routes the two coin messages to their handlers: the own player's coins, which also get the
 * system-line step, and the other seated players' coins.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/coins_handlers.h"

namespace corvana {

void WireCoins(ClientAssembly& app) {
    // SysMsgStep is made once here and captured by copy into the route.
    app.dispatcher.Route(MessageHandler::MyCoins,
                         [&state = app.state, &form = app.form, addSysMsg = SysMsgStep(app)](
                             const GamePacket& Msg) { MyCoins(state, form, addSysMsg, Msg); });
    app.dispatcher.Route(MessageHandler::PlayerCoins,
                         [&state = app.state, &form = app.form](const GamePacket& Msg) {
                             PlayerCoins(state, form, Msg);
                         });
}

} // namespace corvana
