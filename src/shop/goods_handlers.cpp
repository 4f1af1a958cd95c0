/*
 * Handles the two goods messages. Each decodes its packet and updates the owned goods. It then
 * rebuilds the stacks with splitGoodsInfo before calling goodsChanged, so the window redraws from
 * the new stacks. The list handler also shows the goods button, the owned stake goods and the
 * saved stake, and asks for the jackpot. The update handler touches the stake only when the
 * changed goods is the stake goods.
 */
#include "shop/goods_handlers.h"

#include "platform/leading_number.h"
#include "shop/goods_requests.h"
#include "shop/goods_steps.h"
#include "shop/owned_goods.h"
#include "shop/user_chip.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

void ShowOwnedStakeGoods(MainForm& form, qint32 owned) {
    form.Lb_mysmoke.setCaption(QString::number(owned));
}

} // namespace

void GoodsList(ClientState& state, MainForm& form, const GoodsSteps& steps, const GamePacket& Msg) {
    ApplyGoodsList(state.goods, DecodeGoodsListMessage(Msg));
    if (form.Bank.isHidden() || !form.Bank.isEnabled()) {
        form.Bank.setEnabled(true);
        form.Bank.show();
        form.Bank.raise();
    }
    splitGoodsInfo(state.goods);
    steps.goodsChanged();
    ShowOwnedStakeGoods(form, GetMyGoodsNum(state.goods.MyGoods, kCigarettes));
    ApplyUserChip(form, state, false);
    Send95(state);
}

void GoodsUpdate(ClientState& state, MainForm& form, const GoodsSteps& steps,
                 const GamePacket& Msg) {
    const GoodsUpdateMessage update = DecodeGoodsUpdateMessage(Msg);
    const qint32 id = update.Goods.Id;
    const qint32 count = update.Goods.Count.Get();
    const bool stakeGoods = id == kCigarettes;
    // Read before the update is applied, so the direction of the change can be told afterwards.
    const qint32 before = GetMyGoodsNum(state.goods.MyGoods, kCigarettes);
    ApplyGoodsUpdate(state.goods, id, count);
    splitGoodsInfo(state.goods);
    steps.goodsChanged();
    if (!stakeGoods)
        return;
    const qint32 owned = GetMyGoodsNum(state.goods.MyGoods, kCigarettes);
    const qint16 saved = GetUserChip(state.shop.UserStakeFile, state.seats[0].UserName);
    const double shown = LeadingNumber(form.Txt_chip.text());
    // Example: 10 were owned, now 6, and the box shows 8. Fewer are owned and the box exceeds the
    // count, so the saved stake is applied again. If instead 6 became 10 with box and saved stake
    // both at 5, nothing is reapplied.
    if ((owned < before && shown > owned) || (owned > before && shown != saved))
        ApplyUserChip(form, state, false);
    if (owned < before)
        state.shop.SkipStakeResend = true;
    ShowOwnedStakeGoods(form, owned);
}

} // namespace corvana
