#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {

// The bubbles' fade ticks run through the trap the assembly hands their owner. Every minimise
// of the table window passes through its state event, the title strip's, the boss keys', the
// clock's away and the leave's alike; the surface's boss key also unloads them in its own
// order before it minimises.
void WireBubbles(ClientAssembly& app) {
    SpeakBoxes& boxes = app.speakBoxes;
    app.events.unloadSpeakBoxes = [&boxes] { boxes.UnloadAll(); };
}

} // namespace corvana
