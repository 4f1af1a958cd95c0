/*
 * For each seat whose head picture exists, mouse tracking is turned on so that moves arrive
 * without a pressed button. A hover over a head shows that seat's player card, and a click goes to
 * Tou_Click with the chat box. Seats without a head are skipped. The table surface and both bars
 * then hide the card whenever the pointer moves over them.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"
#include "chat/forms/information.h"
#include "chat/whisper.h"

namespace corvana {

void WireLaidOutAvatars(ClientAssembly& app) {
    MainForm& form = app.form;
    PlayerCard& card = app.playerCard;
    for (int i = 0; i < kSeatCount; ++i) {
        if (!form.Tou.Exists(i))
            continue;
        ImageControl& head = form.Tou[i];
        head.setMouseTracking(true);
        app.trap.Connect(
            &head.Mouse(), &MouseEvents::MouseMove, &form, [&card, i] { card.Tou_MouseMove(i); },
            "seat head hover");
        app.trap.Connect(
            &head.Mouse(), &MouseEvents::Click, &form,
            [&state = app.state, &form, i] { Tou_Click(state, form.Chat, i); }, "seat head click");
    }
    // The table surface and both bars take the card away; these run after their hover resets.
    const SideWindowRegistry& windows = app.table.sideWindows;
    // Hiding the card means hiding the Information side window.
    const auto hideCard = [&windows] { windows.Hide(SideWindowId::Information); };
    const auto track = [&](QWidget& surface, MouseEvents& mouse) {
        surface.setMouseTracking(true);
        app.trap.Connect(&mouse, &MouseEvents::MouseMove, &form, hideCard, "player card reset");
    };
    track(form.Pic1, form.Pic1.Mouse());
    track(form.imgDilan, form.imgDilan.Mouse());
    track(form.imgDinglan, form.imgDinglan.Mouse());
}

} // namespace corvana
