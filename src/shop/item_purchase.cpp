#include "shop/item_purchase.h"

#include "platform/leading_number.h"
#include "shop/forms/purchase_panel.h"
#include "shop/goods_requests.h"
#include "shop/prize_bar.h"
#include "shop/prize_text.h"
#include "shop/purchase_rules.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {
namespace {

const QString kNormalTag = QStringLiteral("0");
const QString kHoverTag = QStringLiteral("1");
constexpr qint32 kHundred = 100;

// An image button's look: its normal and its hover picture.
struct ButtonLook {
    quint16 normal;
    quint16 hover;
};

constexpr ButtonLook kBuyBar{644, 645};
constexpr ButtonLook kBuy{656, 657};
constexpr ButtonLook kAdd{1105, 1106};
constexpr ButtonLook kReduce{1103, 1104};
constexpr ButtonLook kClose{1107, 1108};

double TagValue(const ImageControl& button) {
    return LeadingNumber(button.Tag());
}

void ShowLook(ImageControl& button, const QString& tag, quint16 picture) {
    button.setTag(tag);
    LoadGifPicture(button, picture);
}

// The buttons whose tag is read as a number.
void Hover(ImageControl& button, ButtonLook look) {
    if (TagValue(button) != 1)
        ShowLook(button, kHoverTag, look.hover);
}

void Unhover(ImageControl& button, ButtonLook look) {
    if (TagValue(button) != 0)
        ShowLook(button, kNormalTag, look.normal);
}

QString AvailableLine(const QString& amount) {
    return QStringLiteral("可用金额：") + amount + QStringLiteral("金");
}

// The next multiple of 100 above a whole count (1 gives 100, 150 gives 200, -5 gives 0).
double NextHundred(double count) {
    const double raised = std::trunc(count + kHundred);
    return raised - std::fmod(raised, kHundred);
}

} // namespace

ItemPurchase::ItemPurchase(PurchasePanel& panel, MainForm& form, ClientState& state,
                           HookCheck& hooks)
    : steps(hooks), panel_(panel), form_(form), state_(state) {
    LayPurchasePanel();
}

double ItemPurchase::Price() const {
    return GetGoodsPrice(state_.goods, kCigarettes);
}

double ItemPurchase::Available() const {
    return AvailableAmount(state_.seating.Detail[0].Coins, state_.table.roombase);
}

double ItemPurchase::Count() const {
    return WholeCount(panel_.Txt_buy_num.text());
}

// Setting a different text runs the count rule before the caller goes on.
void ItemPurchase::SetCount(const QString& text) {
    panel_.Txt_buy_num.setText(text);
}

void ItemPurchase::SetCount(double count) {
    SetCount(PrizeText(count));
}

void ItemPurchase::RefreshTotals() {
    panel_.Lb_buy_all.setCaption(QStringLiteral("合计：") +
                                 PrizeText(LeadingNumber(panel_.Txt_buy_num.text()) * Price()));
    const quint64 coins = state_.seating.Detail[0].Coins;
    if (static_cast<double>(coins) >= state_.table.roombase)
        ShowAvailable(PrizeText(Available()));
    else
        ShowAvailable(QString::number(coins));
}

void ItemPurchase::ShowAvailable(const QString& amount) {
    panel_.Lb_buy_my.setCaption(AvailableLine(amount));
}

void ItemPurchase::Open() {
    PlacePurchasePanel(form_);
    form_.Pic_buy.show();
    form_.Pic_buy.raise();
}

// Every opening starts again from a count of 1.
void ItemPurchase::StartCount() {
    panel_.Lb_buy_all.setCaption(QString());
    SetCount(QStringLiteral("1"));
    RefreshTotals();
}

void ItemPurchase::Img_buy_bt_Click() {
    if (!form_.Pic_buy.isHidden()) {
        form_.Pic_buy.hide();
        return;
    }
    if (!(Price() > 0))
        return;
    Open();
    StartCount();
}

void ItemPurchase::OpenFromStakeBox() {
    if (Price() > 0)
        Open();
    StartCount();
}

// The corrected text is set with the rule's own run held back: it already is the rule's fixed
// point, so a nested run would change nothing and the rule never calls itself.
void ItemPurchase::Txt_buy_num_Change() {
    KitTextBox& box = panel_.Txt_buy_num;
    const ShopState& shop = state_.shop;
    const QString corrected = CountRuleText(box.text(), shop.g_start_buy_flg, shop.g_buy_smoke_num,
                                            max_buy_num(Available(), Price()));
    if (corrected != box.text()) {
        const QSignalBlocker held(box);
        box.setText(corrected);
    }
    RefreshTotals();
}

void ItemPurchase::Img_buy_add_bt_Click() {
    const double next = NextHundred(Count());
    const double cap = PlusButtonCap(Available(), Price());
    SetCount(next);
    if (state_.shop.g_start_buy_flg) {
        const double pending = state_.shop.g_buy_smoke_num;
        if (next + pending <= 0)
            SetCount(QStringLiteral("1"));
        if (next + pending > cap)
            SetCount(cap - pending);
    } else {
        if (Count() <= 0)
            SetCount(QStringLiteral("1"));
        if (Count() > cap)
            SetCount(cap);
    }
    RefreshTotals();
}

void ItemPurchase::Img_buy_reduce_bt_Click() {
    if (Count() >= kHundred) {
        SetCount(Count() - kHundred);
        if (Count() <= 0)
            SetCount(QStringLiteral("1"));
    }
    RefreshTotals();
}

void ItemPurchase::Img_buy_buy_bt_Click() {
    const double price = Price();
    if (!(price > 0))
        return;
    if (Available() < price) {
        steps.AddSysMsg(QStringLiteral("您的可用金额不足！"));
        return;
    }
    if (state_.shop.g_start_buy_flg)
        BuyInHand();
    else
        BuyNow();
}

// The order grows by the count and is announced; the settlement sends it.
void ItemPurchase::BuyInHand() {
    ShopState& shop = state_.shop;
    const qint32 maxCount = max_buy_num(Available(), Price());
    if (Count() + shop.g_buy_smoke_num <= 0)
        SetCount(QStringLiteral("1"));
    if (Count() + shop.g_buy_smoke_num >= maxCount)
        SetCount(static_cast<double>(maxCount) - shop.g_buy_smoke_num);
    const double count = Count();
    // The pending total stays a 32-bit count whatever was ordered before.
    const double total =
        std::clamp(count + shop.g_buy_smoke_num, double(std::numeric_limits<qint32>::min()),
                   double(std::numeric_limits<qint32>::max()));
    shop.g_buy_smoke_num = static_cast<qint32>(total);
    if (count > 0 && total >= 1 && total <= kMaxPurchase && total <= maxCount) {
        shop.g_can_buy_flg = true;
        steps.AddSysMsg(QStringLiteral("您提交购买") + QString::number(shop.g_buy_smoke_num) +
                        QStringLiteral("根香烟的订单，游戏结束时交易生效！"));
    }
}

void ItemPurchase::BuyNow() {
    const qint32 maxCount = max_buy_num(Available(), Price());
    if (Count() <= 0)
        SetCount(QStringLiteral("1"));
    if (Count() > maxCount)
        SetCount(static_cast<double>(maxCount));
    const double count = Count();
    if (count < 1 || count > maxCount)
        return;
    Send93(state_.net, BuyKind::BuyNow, kCigarettes, static_cast<qint32>(count));
    const double left = Available() - Price() * count;
    if (left > 0)
        ShowAvailable(PrizeText(left));
}

void ItemPurchase::Img_buy_close_bt_Click() {
    form_.Pic_buy.hide();
    ShowLook(panel_.Img_buy_close_bt, kNormalTag, kClose.normal);
}

void ItemPurchase::Img_buy_bt_MouseMove() {
    Hover(panel_.Img_buy_bt, kBuyBar);
}

void ItemPurchase::Img_buy_add_bt_MouseMove() {
    Hover(panel_.Img_buy_add_bt, kAdd);
}

void ItemPurchase::Img_buy_reduce_bt_MouseMove() {
    Hover(panel_.Img_buy_reduce_bt, kReduce);
}

void ItemPurchase::Img_buy_buy_bt_MouseMove() {
    Hover(panel_.Img_buy_buy_bt, kBuy);
}

// The close button's tag is compared as text.
void ItemPurchase::Img_buy_close_bt_MouseMove() {
    if (panel_.Img_buy_close_bt.Tag() != kHoverTag)
        ShowLook(panel_.Img_buy_close_bt, kHoverTag, kClose.hover);
}

void ItemPurchase::Pic_buy_MouseMove() {
    Unhover(panel_.Img_buy_buy_bt, kBuy);
    Unhover(panel_.Img_buy_add_bt, kAdd);
    Unhover(panel_.Img_buy_reduce_bt, kReduce);
    ResetCloseButton();
}

void ItemPurchase::Pic_prize_MouseMove() {
    Unhover(panel_.Img_buy_bt, kBuyBar);
}

void ItemPurchase::ResetCloseButton() {
    if (panel_.Img_buy_close_bt.Tag() != kNormalTag)
        ShowLook(panel_.Img_buy_close_bt, kNormalTag, kClose.normal);
}

// Emptying the count runs the count rule like any change, before the totals are emptied. The
// prize layout's emptied stake box may have opened the panel already, before or after this runs:
// a panel on show keeps its totals, worked out again from the count the rule left.
void ItemPurchase::LayPurchasePanel() {
    for (const auto& [button, look] :
         {std::pair{&panel_.Img_buy_bt, kBuyBar}, std::pair{&panel_.Img_buy_buy_bt, kBuy},
          std::pair{&panel_.Img_buy_add_bt, kAdd}, std::pair{&panel_.Img_buy_reduce_bt, kReduce},
          std::pair{&panel_.Img_buy_close_bt, kClose}})
        ShowLook(*button, kNormalTag, look.normal);
    panel_.Txt_buy_num.setText(QString());
    if (!form_.Pic_buy.isHidden()) {
        RefreshTotals();
        return;
    }
    panel_.Lb_buy_all.setCaption(QString());
    panel_.Lb_buy_my.setCaption(QString());
}

} // namespace corvana
