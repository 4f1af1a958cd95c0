/*
 * Wires the stake box's text field and its plus, minus and confirm buttons, together with their
 * hovers. It also wires the stake information panel, the jackpot hovers, and the keys of three
 * prize panels. The prize bar's hover is shared by the purchase panel and the stake. WireStake
 * then lets the stake box open the purchase panel.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "controls/kit/key_events.h"
#include "shop/stake_hover.h"
#include "shop/stake_information.h"

namespace corvana {
namespace {

void WireStakeButtons(ClientAssembly& app) {
    MainForm& form = app.form;
    StakeBox& stake = app.stakeBox;
    app.trap.Connect(
        &form.Txt_chip, &QLineEdit::textChanged, &form, [&stake] { stake.Txt_chip_Change(); },
        "stake box");
    app.trap.Connect(
        &form.Img_add_bt.Mouse(), &MouseEvents::Click, &form,
        [&stake] { stake.Img_add_bt_Click(); }, "stake plus");
    app.trap.Connect(
        &form.Img_reduce_bt.Mouse(), &MouseEvents::Click, &form,
        [&stake] { stake.Img_reduce_bt_Click(); }, "stake minus");
    app.trap.Connect(
        &form.Img_chip_bt.Mouse(), &MouseEvents::Click, &form,
        [&stake] { stake.Img_chip_bt_Click(); }, "stake confirm");
    // Each button is paired with its own number, which goes unchanged as a quint16 to
    // StakeButton_MouseMove. The button pointer is captured by value.
    for (auto [button, hover] :
         {std::pair{&form.Img_add_bt, 649}, std::pair{&form.Img_reduce_bt, 651},
          std::pair{&form.Img_yan, 580}}) {
        app.trap.Connect(
            &button->Mouse(), &MouseEvents::MouseMove, &form,
            [button, hover] { StakeButton_MouseMove(*button, static_cast<quint16>(hover)); },
            "stake button hover");
    }
    // The confirm button has its own hover handler rather than a numbered entry.
    app.trap.Connect(
        &form.Img_chip_bt.Mouse(), &MouseEvents::MouseMove, &form,
        [&form] { Img_chip_bt_MouseMove(form.Img_chip_bt); }, "stake confirm hover");
}

// The bar is the purchase panel's and the stake's: one move over it resets the buy button's
// look, then the stake buttons'.
void WirePrizeBarHover(ClientAssembly& app) {
    MainForm& form = app.form;
    // Tracking makes moves with no button held reach the bar.
    form.Pic_prize.setMouseTracking(true);
    app.trap.Connect(
        &form.Pic_prize.Mouse(), &MouseEvents::MouseMove, &form,
        [&form, &purchase = app.purchase] {
            purchase.Pic_prize_MouseMove();
            Pic_prize_MouseMove(form);
        },
        "prize bar hover");
}

void WireStakeInformation(ClientAssembly& app) {
    MainForm& form = app.form;
    app.trap.Connect(
        &form.Img_yan.Mouse(), &MouseEvents::Click, &form, [&form] { Img_yan_Click(form); },
        "stake information button");
    app.trap.Connect(
        &form.jc_num.Mouse(), &MouseEvents::MouseMove, &form, [&form] { jc_num_MouseMove(form); },
        "jackpot hover");
    // The area around the jackpot has a handler separate from the jackpot's own.
    app.trap.Connect(
        &form.jc_numbj.Mouse(), &MouseEvents::MouseMove, &form,
        [&form] { jc_numbj_MouseMove(form); }, "around the jackpot hover");
    app.trap.Connect(
        &form.close_chipinfo.Mouse(), &MouseEvents::Click, &form,
        [&form] { close_chipinfo_Click(form); }, "stake information close");
    app.trap.Connect(
        &form.close_chipinfo.Mouse(), &MouseEvents::MouseMove, &form,
        [&form] { close_chipinfo_MouseMove(form.close_chipinfo); },
        "stake information close hover");
    app.trap.Connect(
        &form.Pic_chipinfo.Mouse(), &MouseEvents::MouseMove, &form,
        [&form] { Pic_chipinfo_MouseMove(form); }, "stake information hover");
    // The bare table surface gives the close button its normal look back, as the bare panel does.
    app.table.surfaceHoverResets.Add([&form] { Pic_chipinfo_MouseMove(form); });
    // Click focus lets a panel receive keys once it has been clicked. Each panel gets a new key
    // event source built on it, and the panel itself is passed as the connection's context.
    for (PictureBox* panel : {&form.Pic_chipinfo, &form.Pic_buy, &form.Pic_prizesort}) {
        panel->setFocusPolicy(Qt::ClickFocus);
        app.trap.Connect(
            new KeyEvents(*panel), &KeyEvents::KeyDown, panel,
            [panel](qint16 key, qint16) { PrizePanel_KeyDown(*panel, key); }, "prize panel key");
    }
}

} // namespace

void WireStake(ClientAssembly& app) {
    WireStakeButtons(app);
    WireStakeInformation(app);
    WirePrizeBarHover(app);
    // The stake box reaches the purchase panel only through this step.
    app.stakeBox.Steps().openPurchaseFromStake = [&purchase = app.purchase] {
        purchase.OpenFromStakeBox();
    };
}

} // namespace corvana
