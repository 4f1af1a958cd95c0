/*
 * Handles the two recharge buttons, slots 1 and 2 of img_chzhi, as a three-state control kept in
 * each button's tag: 0 normal, 1 hover, 2 clicked. A click opens the payment page and marks the
 * button clicked. While the tag stays 2, further clicks do nothing; a hover, a reset or a new
 * layout changes the tag and so allows the next click again.
 */
#include "shop/recharge_buttons.h"

#include "platform/leading_number.h"
#include "shop/web_pages.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr int kNormal = 0;
constexpr int kHover = 1;
constexpr int kClicked = 2;

bool IsRechargeButton(const ControlArray<ImageControl>& img_chzhi, int index) {
    return (index == 1 || index == 2) && img_chzhi.Exists(index);
}

// Index 1 uses pictures 1018 (normal) and 1019 (hover); index 2 uses 1020 and 1021.
quint16 NormalPicture(int index) {
    return static_cast<quint16>(1016 + 2 * index);
}

quint16 HoverPicture(int index) {
    return static_cast<quint16>(1017 + 2 * index);
}

int TagOf(const ImageControl& button) {
    return static_cast<int>(LeadingNumber(button.Tag()));
}

void ShowNormal(ImageControl& button, int index) {
    button.setTag(QString::number(kNormal));
    LoadGifPicture(button, NormalPicture(index));
}

} // namespace

void img_chzhi_Click(ControlArray<ImageControl>& img_chzhi, int index, const WebPages& pages) {
    if (!IsRechargeButton(img_chzhi, index))
        return;
    ImageControl& button = img_chzhi[index];
    if (TagOf(button) == kClicked)
        return;
    button.setTag(QString::number(kClicked));
    // The clicked state shows the normal picture, not the hover one.
    LoadGifPicture(button, NormalPicture(index));
    pages.OpenWebPage(pages.PaymentPageAddress(index));
}

void img_chzhi_MouseMove(ControlArray<ImageControl>& img_chzhi, int index) {
    if (!IsRechargeButton(img_chzhi, index))
        return;
    ImageControl& button = img_chzhi[index];
    if (TagOf(button) == kHover)
        return;
    button.setTag(QString::number(kHover));
    LoadGifPicture(button, HoverPicture(index));
}

void ResetRechargeButtons(ControlArray<ImageControl>& img_chzhi) {
    for (int index : {1, 2}) {
        // Only buttons not already in the normal state get their picture loaded again.
        if (IsRechargeButton(img_chzhi, index) && TagOf(img_chzhi[index]) != kNormal)
            ShowNormal(img_chzhi[index], index);
    }
}

void LayRechargeButtons(ControlArray<ImageControl>& img_chzhi) {
    for (int index : {1, 2}) {
        // Laying the buttons out resets both of them whatever their tags hold.
        if (IsRechargeButton(img_chzhi, index))
            ShowNormal(img_chzhi[index], index);
    }
}

} // namespace corvana
