/*
 * Switches the prize-side buttons between their normal and hover pictures and keeps each button's
 * state in its tag: "0" normal, "1" hover. The MouseMove handlers on a button set the hover look
 * once. The handlers on the bare panels underneath put the normal look back. The confirm button's
 * tag "2", set after a click, stops both directions from touching it.
 */
#include "shop/stake_hover.h"

#include "platform/leading_number.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

constexpr double kNormal = 0;
constexpr double kHover = 1;
const QString kNormalTag = QStringLiteral("0");
const QString kHoverTag = QStringLiteral("1");

// Reads the tag numerically, so "2" counts as neither normal nor hover.
double TagValue(const ImageControl& button) {
    return LeadingNumber(button.Tag());
}

void ShowNormal(ImageControl& button, quint16 picture) {
    button.setTag(kNormalTag);
    LoadGifPicture(button, picture);
}

} // namespace

void StakeButton_MouseMove(ImageControl& button, quint16 hoverPicture) {
    // The picture is reloaded only on the first move over the button.
    if (TagValue(button) == kHover)
        return;
    button.setTag(kHoverTag);
    LoadGifPicture(button, hoverPicture);
}

void Img_chip_bt_MouseMove(ImageControl& button) {
    // A disabled or just-clicked confirm button keeps its look.
    if (!button.isEnabled() || TagValue(button) != kNormal)
        return;
    button.setTag(kHoverTag);
    LoadGifPicture(button, 653);
}

void close_chipinfo_MouseMove(ImageControl& button) {
    // Compares the tag text exactly, unlike the numeric reading used above.
    if (button.Tag() == kHoverTag)
        return;
    LoadGifPicture(button, 1108);
    button.setTag(kHoverTag);
}

void Pic_prize_MouseMove(MainForm& form) {
    for (auto [button, picture] :
         {std::pair{&form.Img_add_bt, 648}, std::pair{&form.Img_reduce_bt, 650},
          std::pair{&form.Img_yan, 579}}) {
        if (TagValue(*button) != kNormal)
            ShowNormal(*button, static_cast<quint16>(picture));
    }
    // Only the hover look is undone here, so a confirm button tagged "2" keeps its disabled
    // picture.
    if (TagValue(form.Img_chip_bt) == kHover)
        ShowNormal(form.Img_chip_bt, 652);
}

void Pic_chipinfo_MouseMove(MainForm& form) {
    if (form.close_chipinfo.Tag() != kNormalTag)
        ShowNormal(form.close_chipinfo, 1107);
}

} // namespace corvana
