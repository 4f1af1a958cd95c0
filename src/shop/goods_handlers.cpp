#include "shop/goods_handlers.h"

#include "platform/run_if.h"
#include "shop/goods_requests.h"
#include "shop/goods_steps.h"
#include "shop/owned_goods.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {

void GoodsList(ClientState& state, MainForm& form, const GoodsSteps& steps, const GamePacket& Msg) {
    ApplyGoodsList(state.goods, DecodeGoodsListMessage(Msg));
    if (form.Bank.isHidden() || !form.Bank.isEnabled()) {
        form.Bank.setEnabled(true);
        form.Bank.show();
        form.Bank.raise();
    }
    splitGoodsInfo(state.goods);
    RunIf(steps.goodsChanged);
    Send95(state);
}

void GoodsUpdate(ClientState& state, const GoodsSteps& steps, const GamePacket& Msg) {
    ApplyGoodsUpdate(state.goods, DecodeGoodsUpdateMessage(Msg));
    splitGoodsInfo(state.goods);
    RunIf(steps.goodsChanged);
}

} // namespace corvana
