#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

void WirePhrases(ClientAssembly& app) {
    PhraseWindow& phrases = app.phraseWindow;
    ImageControl& button = app.form.imgword2;
    // Its hover picture needs the moves without a button held.
    button.setMouseTracking(true);
    app.trap.Connect(
        &button.Mouse(), &MouseEvents::Click, &app.form, [&phrases] { phrases.imgword2_Click(); },
        "imgword2 click");
    app.trap.Connect(
        &button.Mouse(), &MouseEvents::MouseMove, &app.form,
        [&phrases] { phrases.imgword2_MouseMove(); }, "imgword2 move");
}

} // namespace corvana
