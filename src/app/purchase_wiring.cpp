#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {
namespace {

using Handler = void (ItemPurchase::*)();

// A button's click and hover, through the trap.
void ConnectButton(ClientAssembly& app, ImageControl& button, Handler click, Handler hover,
                   const char* what) {
    ItemPurchase& purchase = app.purchase;
    app.trap.Connect(
        &button.Mouse(), &MouseEvents::Click, &app.form,
        [&purchase, click] { (purchase.*click)(); }, what);
    app.trap.Connect(
        &button.Mouse(), &MouseEvents::MouseMove, &app.form,
        [&purchase, hover] { (purchase.*hover)(); }, what);
}

} // namespace

void WirePurchase(ClientAssembly& app) {
    PurchasePanel& panel = app.purchasePanel;
    ItemPurchase& purchase = app.purchase;
    MainForm& form = app.form;
    purchase.steps.AddSysMsg = SysMsgStep(app);

    ConnectButton(app, panel.Img_buy_bt, &ItemPurchase::Img_buy_bt_Click,
                  &ItemPurchase::Img_buy_bt_MouseMove, "buy button");
    ConnectButton(app, panel.Img_buy_add_bt, &ItemPurchase::Img_buy_add_bt_Click,
                  &ItemPurchase::Img_buy_add_bt_MouseMove, "purchase plus");
    ConnectButton(app, panel.Img_buy_reduce_bt, &ItemPurchase::Img_buy_reduce_bt_Click,
                  &ItemPurchase::Img_buy_reduce_bt_MouseMove, "purchase minus");
    ConnectButton(app, panel.Img_buy_buy_bt, &ItemPurchase::Img_buy_buy_bt_Click,
                  &ItemPurchase::Img_buy_buy_bt_MouseMove, "purchase buy");
    ConnectButton(app, panel.Img_buy_close_bt, &ItemPurchase::Img_buy_close_bt_Click,
                  &ItemPurchase::Img_buy_close_bt_MouseMove, "purchase close");
    app.trap.Connect(
        &panel.Txt_buy_num, &QLineEdit::textChanged, &form,
        [&purchase] { purchase.Txt_buy_num_Change(); }, "purchase count");
    app.trap.Connect(
        &form.Pic_buy.Mouse(), &MouseEvents::MouseMove, &form,
        [&purchase] { purchase.Pic_buy_MouseMove(); }, "purchase panel hover");

    app.table.surfaceHoverResets.Add([&purchase] { purchase.ResetCloseButton(); });
    // An order placed in a hand belongs to that hand's table: the next table's first settlement
    // must not send it. The panel then shows the same totals whether the prize bar's reset, which
    // may open it, ran first.
    app.resets.Add("purchase panel", ResetWhen::LeaveAndLogin, [&purchase, &shop = app.state.shop] {
        shop.g_start_buy_flg = false;
        shop.g_can_buy_flg = false;
        shop.g_buy_smoke_num = 0;
        purchase.LayPurchasePanel();
    });
}

} // namespace corvana
