/*
 * Turns the table window's own Qt events into the form's Activate, Resize and Unload handlers
 * through an event filter. Each handler runs inside the fault trap with a label naming the event.
 * The filter never consumes an event, so the window still handles each one itself.
 */
#include "form_events.h"

#include "controls/sound/sound_player.h"
#include "platform/fault_trap.h"
#include "platform/lobby_link.h"
#include "platform/program_end.h"
#include "state/client_state.h"
#include "table/main_form.h"

#include <QEvent>

namespace corvana {

// The form is the QObject parent, so the filter is deleted with the form.
FormEvents::FormEvents(MainForm& form, ClientState& state, LobbyLink& lobby, SoundPlayer& sound,
                       FaultTrap& trap, HookCheck& check)
    : QObject(&form), hooks(check), form_(form), state_(state), lobby_(lobby), sound_(sound),
      trap_(trap) {
    form_.installEventFilter(this);
}

bool FormEvents::eventFilter(QObject* watched, QEvent* event) {
    // Events of any other object pass through untouched.
    if (watched != &form_)
        return false;
    switch (event->type()) {
    case QEvent::WindowActivate:
        trap_.Run("window activation", [this] { Form_Activate(); });
        break;
    case QEvent::Show:
    // Show and window state changes both go to the resize handler, which tells minimising apart
    // from restoring by the form's state.
    case QEvent::WindowStateChange:
        trap_.Run("window state", [this] { Form_Resize(); });
        break;
    case QEvent::Close:
        trap_.Run("window close", [this] { Form_Unload(); });
        break;
    default:
        break;
    }
    return false;
}

void FormEvents::Form_Activate() {
    form_.Chat.setFocus();
}

void FormEvents::Form_Resize() {
    if (form_.isMinimized()) {
        unloadSpeakBoxes();
        sound_.StopWave();
        return;
    }
    form_.raise();
    lobby_.MinimizeLobby();
    ClockState& clock = state_.clock;
    // Away mode ends only when a restore was asked for, and the turn time goes back to 10.
    if (clock.AwayRestore) {
        clock.AwayMode = false;
        clock.TurnSeconds = 10;
        clock.AwayRestore = false;
    }
    // The timeout count is reset on every show or restore, whether or not away mode ended.
    clock.timeoutnum = 0;
}

void FormEvents::Form_Unload() {
    // Music and voice are each stopped only while enabled, before the program ends.
    if (state_.sounds.flag_music)
        sound_.StopMusic();
    if (state_.sounds.VoiceOn)
        sound_.StopWave();
    EndProgram();
}

} // namespace corvana
