#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "shop/goods_handlers.h"

namespace corvana {

void WireGoods(ClientAssembly& app) {
    // The steps are captured by reference: the goods window fills them after this runs.
    app.dispatcher.Route(MessageHandler::GoodsList,
                         [&state = app.state, &form = app.form, &steps = app.goodsSteps](
                             const GamePacket& Msg) { GoodsList(state, form, steps, Msg); });
    app.dispatcher.Route(MessageHandler::GoodsUpdate,
                         [&state = app.state, &form = app.form, &steps = app.goodsSteps](
                             const GamePacket& Msg) { GoodsUpdate(state, form, steps, Msg); });
}

} // namespace corvana
