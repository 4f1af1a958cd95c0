/*
 * Puts an animated emoticon on a seat's spot and marks the chat and pump state so the pump can
 * later clear all spots.
 */
#include "chat/seat_emoticon.h"

#include "chat/forms/emoticon_pictures.h"
#include "controls/kit/z_order.h"
#include "platform/handler_fault.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {

bool ShowSeatEmoticon(MainForm& form, ClientState& state, int seat, int number) {
    if (seat < 0 || seat >= static_cast<int>(form.ucAni_BBQS.size()))
        throw HandlerFault("emoticon seat outside the table");
    if (!IsEmoticonNumber(number))
        return false;
    ucAniGIF& spot = *form.ucAni_BBQS[static_cast<size_t>(seat)];
    // The spot comes to the front and is emptied before the new picture loads, so the old
    // animation is gone first.
    ZOrder(spot, 0);
    spot.hide();
    spot.setAnimatedGIF({});
    const QByteArray picture = EmoticonPicture(number);
    spot.show();
    spot.LoadAnimatedGIF_Array(picture);
    state.chat.EmoticonShowing = true;
    // Resetting the count restarts the clearing delay for every spot from this emoticon.
    state.pump.EmoticonTicks = 0;
    return true;
}

void ClearSeatEmoticons(MainForm& form) {
    for (ucAniGIF* spot : form.ucAni_BBQS) {
        spot->setAnimatedGIF({});
        spot->hide();
    }
}

} // namespace corvana
