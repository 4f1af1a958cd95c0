#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/text_controls.h"

namespace corvana {

class MainForm;

// The count box takes the digits and backspace; every other typed character is dropped.
bool Txt_buy_num_KeyPress(qint16 keyAscii);

// The purchase panel's own controls in their designed state, inside the table window's Pic_buy
// (which takes the panel's own picture), and the buy button Img_buy_bt on the prize bar after the
// stake's plus button. The controls belong to the window.
struct PurchasePanel {
    explicit PurchasePanel(MainForm& form);
    PurchasePanel(const PurchasePanel&) = delete;
    PurchasePanel& operator=(const PurchasePanel&) = delete;

    KitTextBox& Txt_buy_num;
    KitLabel& Lb_buy_all;
    KitLabel& Lb_buy_my;
    ImageControl& Img_buy_reduce_bt;
    ImageControl& Img_buy_add_bt;
    ImageControl& Img_buy_buy_bt;
    ImageControl& Img_buy_close_bt;
    ImageControl& Img_buy_bt; // on the prize bar
};

} // namespace corvana
