/*
 * Shows and hides the membership panel's three pictures on the main form and swaps their normal
 * and hover pictures; the buy button opens the player's member page through WebPages.
 */
#include "shop/membership_panel.h"

#include "shop/web_pages.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"
#include "table/vip_badge.h"

namespace corvana {
namespace {

constexpr quint16 kLevelPictureBase = 590;
constexpr quint16 kBuy = 456;
constexpr quint16 kBuyHover = 457;
constexpr quint16 kClose = 514;
constexpr quint16 kCloseHover = 515;

void ShowInFront(ImageControl& control, quint16 picture) {
    LoadGifPicture(control, picture);
    control.show();
    ZOrder(control);
}

} // namespace

MembershipPanel::MembershipPanel(const ClientState& state, MainForm& form, const WebPages& pages)
    : state_(state), form_(form), pages_(pages) {}

void MembershipPanel::img_vip_Click(int index) {
    if (index < 0 || index >= kSeatCount)
        return;
    // The level comes from the clicked seat's detail; VipBadgePicture gives nothing for a level
    // without a badge, and then the panel stays as it was.
    const int level = state_.seating.Detail[static_cast<size_t>(index)].vip;
    if (!VipBadgePicture(level))
        return;
    // Level pictures follow one another from 590, so level 3 shows picture 593.
    ShowInFront(form_.img_vipshow, static_cast<quint16>(kLevelPictureBase + level));
    ShowInFront(form_.img_buyvip, kBuy);
    ShowInFront(form_.img_vipclose, kClose);
}

void MembershipPanel::img_buyvip_Click() {
    // Always seat 0's user name, not the name of the clicked seat.
    const QString address = pages_.MemberPageAddress(state_.seats[0].UserName);
    if (address.isEmpty())
        return;
    // The button shows its hover picture while the page opens; an empty address leaves the button
    // untouched.
    LoadGifPicture(form_.img_buyvip, kBuyHover);
    pages_.OpenWebPage(address);
}

void MembershipPanel::img_vipclose_Click() {
    for (ImageControl* part : {&form_.img_vipshow, &form_.img_buyvip, &form_.img_vipclose})
        part->hide();
}

void MembershipPanel::img_buyvip_MouseMove() {
    // A hidden button keeps its picture.
    if (form_.img_buyvip.isVisible())
        LoadGifPicture(form_.img_buyvip, kBuyHover);
}

void MembershipPanel::img_vipclose_MouseMove() {
    if (form_.img_vipclose.isVisible())
        LoadGifPicture(form_.img_vipclose, kCloseHover);
}

void MembershipPanel::img_vipshow_MouseMove() {
    LoadGifPicture(form_.img_buyvip, kBuy);
    LoadGifPicture(form_.img_vipclose, kClose);
    form_.img_buyvip.show();
    form_.img_vipclose.show();
}

} // namespace corvana
