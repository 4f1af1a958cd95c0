#pragma once

#include "platform/hooks.h"

#include <QString>

namespace corvana {

struct ClientState;
class MainForm;
struct PurchasePanel;

// What the purchase panel needs from other features.
struct PurchaseSteps : HookGroup {
    using HookGroup::HookGroup;

    // A line in the system messages.
    Required<void(const QString& line)> AddSysMsg{*this, "PurchaseSteps::AddSysMsg"};
};

// The purchase panel's behaviour: buying cigarettes at once between hands, or ordering them
// during a hand for the settlement to send; the count rule, plus and minus, the totals lines,
// opening, closing and the hover pictures.
class ItemPurchase {
public:
    // The steps join hooks.
    ItemPurchase(PurchasePanel& panel, MainForm& form, ClientState& state, HookCheck& hooks);

    PurchaseSteps steps;

    // Opens the panel, or closes it when it is open; nothing when cigarettes are not offered.
    void Img_buy_bt_Click();
    // The stake box reached the cigarettes owned: the panel opens (when they are offered) with
    // the count back at 1.
    void OpenFromStakeBox();
    // Runs on every change of the count box: the count corrected, then the totals.
    void Txt_buy_num_Change();
    void Img_buy_add_bt_Click();
    void Img_buy_reduce_bt_Click();
    void Img_buy_buy_bt_Click();
    void Img_buy_close_bt_Click();

    void Img_buy_bt_MouseMove();
    void Img_buy_add_bt_MouseMove();
    void Img_buy_reduce_bt_MouseMove();
    void Img_buy_buy_bt_MouseMove();
    void Img_buy_close_bt_MouseMove();
    // The pointer on the panel itself: its buttons back to their normal pictures.
    void Pic_buy_MouseMove();
    // The pointer on the prize bar: the buy button back to its normal picture.
    void Pic_prize_MouseMove();
    // The pointer on the table surface: the close button back to its normal picture.
    void ResetCloseButton();
    // The prize layout's part: buttons normal, the count emptied (the count rule makes it 1) and
    // the totals lines emptied, or shown for that count while the panel is on show.
    void LayPurchasePanel();

private:
    double Price() const;
    double Available() const;
    double Count() const;
    void SetCount(const QString& text);
    void SetCount(double count);
    void Open();
    void StartCount();
    void RefreshTotals();
    void ShowAvailable(const QString& amount);
    void BuyInHand();
    void BuyNow();

    PurchasePanel& panel_;
    MainForm& form_;
    ClientState& state_;
};

} // namespace corvana
