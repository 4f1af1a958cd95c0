#pragma once

#include "platform/hooks.h"
#include "shop/forms/frm_goods.h"
#include "shop/goods_pic_pump.h"

#include <QtGlobal>

namespace corvana {

struct ClientState;
class FaultTrap;
class FetchService;
class MainForm;
class SideWindowRegistry;
class TimerDriver;
struct GoodsEntry;

// What the goods window needs from pages it does not own.
struct GoodsWindowSteps : HookGroup {
    using HookGroup::HookGroup;

    // The exchange web page for the selected goods.
    Required<void()> openExchangePage{*this, "GoodsWindowSteps::openExchangePage"};
};

// The goods window and the table's goods button Bank: the player's goods stacks, eight a page,
// with the selected goods' picture, name and description. The window is created hidden with
// the client and only shown and hidden; it redraws while hidden too, so it is current when
// shown. Its timer runs the goods picture pump.
class GoodsWindow {
public:
    // The steps join hooks.
    GoodsWindow(ClientState& state, MainForm& form, SideWindowRegistry& windows,
                FetchService& fetch, FaultTrap& trap, HookCheck& hooks, TimerDriver* timers);

    FrmGoods& Window() { return window_; }
    GoodsPicPump& Pump() { return pump_; }

    // Start-up, once the catalogue has been read: the picture pump starts.
    void Form_Load();
    GoodsWindowSteps& Steps() { return steps_; }
    const GoodsWindowSteps& Steps() const { return steps_; }

    // The page (corrected into range) of MyGoodsStacks, its first cell selected. With no stacks
    // the window stays empty and keeps the page it had.
    void ShowGoodsPage(qint16 page);
    // The page the window's tag holds, shown again.
    void ShowCurrentPage();
    void selectOneGoods(int index);

    void iPic1_Click(int index);
    void LblNum_Click(int index);
    void ImgPage_Click(int index);
    void ImageExchange_Click();
    void ImgClose_Click();

    // The goods button: shows the window on its last page, or hides it when shown.
    void Bank_Click();
    void Bank_MouseMove();

private:
    // Entry e of the catalogue; the empty entry 0 for an index the catalogue lacks.
    const GoodsEntry& Entry(int e) const;
    void ClearWindow();

    ClientState& state_;
    MainForm& form_;
    FrmGoods window_;
    GoodsWindowSteps steps_;
    GoodsPicPump pump_;
    bool placed_ = false; // shown at least once: it stays where it was left
};

} // namespace corvana
