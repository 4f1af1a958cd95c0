#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WireGoodsWindow(ClientAssembly& app) {
    GoodsWindow& goods = app.goods;
    // The window belongs to GoodsWindow; its controls are connected here, once, at construction.
    FrmGoods& window = goods.Window();
    FaultTrap& trap = app.trap;
    // Every change of the owned goods redraws the page, shown or not.
    app.goodsSteps.goodsChanged = [&goods] { goods.ShowCurrentPage(); };
    // Start-up calls this step when it loads the goods window.
    app.startup.loadGoodsWindow = [&goods] { goods.Form_Load(); };

    MainForm& form = app.form;
    trap.Connect(
        &form.Bank.Mouse(), &MouseEvents::Click, &form, [&goods] { goods.Bank_Click(); },
        "goods button");
    // Without tracking, Qt reports moves only while a button is held, so the hover would never
    // fire.
    form.Bank.setMouseTracking(true);
    trap.Connect(
        &form.Bank.Mouse(), &MouseEvents::MouseMove, &form, [&goods] { goods.Bank_MouseMove(); },
        "goods button hover");

    // Cells are numbered 1 to kCells inclusive, so index 0 of iPic1 and LblNum is never connected.
    // Each lambda copies its cell number, so a click on cell 3 calls iPic1_Click(3).
    for (int cell = 1; cell <= FrmGoods::kCells; ++cell) {
        trap.Connect(
            &window.iPic1[cell].Mouse(), &MouseEvents::Click, &window,
            [&goods, cell] { goods.iPic1_Click(cell); }, "goods cell");
        trap.Connect(
            &window.LblNum[cell].Mouse(), &MouseEvents::Click, &window,
            [&goods, cell] { goods.LblNum_Click(cell); }, "goods count");
    }
    // Only the previous and next entries of ImgPage are connected. Their hovers go straight to the
    // window, while their clicks go through GoodsWindow.
    for (int index : {FrmGoods::kPrevious, FrmGoods::kNext}) {
        trap.Connect(
            &window.ImgPage[index].Mouse(), &MouseEvents::Click, &window,
            [&goods, index] { goods.ImgPage_Click(index); }, "goods page");
        trap.Connect(
            &window.ImgPage[index].Mouse(), &MouseEvents::MouseMove, &window,
            [&window, index] { window.ImgPage_MouseMove(index); }, "goods page hover");
    }
    trap.Connect(
        &window.ImageExchange.Mouse(), &MouseEvents::Click, &window,
        [&goods] { goods.ImageExchange_Click(); }, "goods exchange");
    trap.Connect(
        &window.ImageExchange.Mouse(), &MouseEvents::MouseMove, &window,
        [&window] { window.ImageExchange_MouseMove(); }, "goods exchange hover");
    trap.Connect(
        &window.ImgClose.Mouse(), &MouseEvents::Click, &window,
        [&goods] { goods.ImgClose_Click(); }, "goods close");
    trap.Connect(
        &window.ImgClose.Mouse(), &MouseEvents::MouseMove, &window,
        [&window] { window.ImgClose_MouseMove(); }, "goods close hover");
    // A move over the window's own surface goes to Form_MouseMove.
    trap.Connect(
        &window.Mouse(), &MouseEvents::MouseMove, &window, [&window] { window.Form_MouseMove(); },
        "goods window hover");
}

} // namespace corvana
