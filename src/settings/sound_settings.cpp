/*
 * Links the sound settings window to the client state. Window creates the form once, shows the
 * switches and table colour as the state holds them, and routes every click and hover move through
 * the fault trap. A click on an option flips its Changed mark and applies the change at once.
 * Confirm or cancel hides the window; cancel applies each marked option a second time, which
 * undoes the first.
 */
#include "settings/sound_settings.h"

#include "controls/kit/vb_units.h"
#include "controls/sound/sound_player.h"
#include "platform/fault_trap.h"
#include "settings/table_colour.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/side_windows.h"

namespace corvana {
namespace {

constexpr int kMusic = 0;
constexpr int kEffects = 1;
constexpr int kVoices = 2;
// How far the window's bottom stands above the table's at the full-size layout.
constexpr double kRaiseTwips = 1700;

} // namespace

SoundSettings::SoundSettings(ClientState& state, MainForm& form, SoundPlayer& sound,
                             SideWindowRegistry& windows, FaultTrap& trap)
    : state_(state), form_(form), sound_(sound), trap_(trap),
      window_(windows, SideWindowId::VosSet) {}

VosSetForm& SoundSettings::Window() {
    if (window_)
        return *window_;
    VosSetForm& window = window_.Join(new VosSetForm(&form_));
    const SoundResources& sounds = state_.sounds;
    // Indexed like the switches: music, effects, voices.
    const bool on[] = {sounds.flag_music, sounds.SoundEffectsOn, sounds.VoiceOn};
    for (int i = 0; i < VosSetForm::kTableColour; ++i)
        window.ShowSwitch(i, on[i], false);
    // A window created again while the table is blue names the blue table.
    window.ShowTableColour(state_.session.AltTableSkin);

    const auto wire = [this, &window](ImageControl& button, auto click, auto move) {
        trap_.Connect(&button.Mouse(), &MouseEvents::Click, &window, click, "sound settings");
        trap_.Connect(&button.Mouse(), &MouseEvents::MouseMove, &window, move, "sound settings");
    };
    // All four options get the click, the colour included; the form's move handler skips the
    // colour itself.
    for (int i = 0; i < VosSetForm::kOptions; ++i)
        wire(
            window.Command2[i], [this, i] { Command2_Click(i); },
            [&window, i] { window.Command2_MouseMove(i); });
    for (int i : {VosSetForm::kConfirm, VosSetForm::kCancel})
        wire(
            window.Command1[i], [this, i] { Command1_Click(i); },
            [&window, i] { window.Command1_MouseMove(i); });
    trap_.Connect(
        &window.Mouse(), &MouseEvents::MouseMove, &window, [&window] { window.Form_MouseMove(); },
        "sound settings");
    return window;
}

void SoundSettings::Toggle() {
    VosSetForm& window = Window();
    if (window.isVisible()) {
        window.hide();
        return;
    }
    const QRect main = form_.frameGeometry();
    const DesignRect& table = form_.Pic1.Geometry();
    // The raise follows the horizontal layout scale, so at half scale it is 850 twips.
    const double raise = TwipsToPixels(kRaiseTwips * state_.table.LayoutScaleX);
    // The window's right edge meets the table's right edge; rounding is applied once, to the whole
    // sum.
    window.move(RoundToPixel(main.left() + table.left + table.width - window.width()),
                RoundToPixel(main.top() + table.top + table.height - window.height() - raise));
    window.show();
}

void SoundSettings::SwitchOption(int index, bool hover) {
    VosSetForm& window = Window();
    SoundResources& sounds = state_.sounds;
    switch (index) {
    case kMusic:
        sounds.flag_music = !sounds.flag_music;
        if (sounds.flag_music) {
            // The music restarts from SoundFile[1] each time it is switched on, including when
            // cancel switches it back.
            sound_.PlayWave(sounds.SoundFile[1], true);
            sound_.SetWaveVolume(SoundPlayer::kFullVolumeSetting);
        } else {
            sound_.StopWave();
        }
        window.ShowSwitch(index, sounds.flag_music, hover);
        break;
    case kEffects:
        sounds.SoundEffectsOn = !sounds.SoundEffectsOn;
        window.ShowSwitch(index, sounds.SoundEffectsOn, hover);
        break;
    case kVoices:
        sounds.VoiceOn = !sounds.VoiceOn;
        window.ShowSwitch(index, sounds.VoiceOn, hover);
        break;
    default:
        // The blue background is drawn for the full-size table only.
        if (state_.table.SmallLayout())
            break;
        state_.session.AltTableSkin = !state_.session.AltTableSkin;
        PaintTableColour(form_, state_.session.AltTableSkin);
        window.ShowTableColour(state_.session.AltTableSkin);
        break;
    }
}

void SoundSettings::Command2_Click(int index) {
    VosSetForm& window = Window();
    // at() throws for an index outside 0 to 3 rather than reading past the array.
    bool& changed = window.Changed.at(static_cast<size_t>(index));
    changed = !changed;
    // Hover is passed because the pointer is on the button just clicked.
    SwitchOption(index, true);
}

void SoundSettings::Command1_Click(int index) {
    VosSetForm& window = Window();
    window.hide();
    window.ShowClosingButtonsNormal();
    if (index == VosSetForm::kCancel) {
        for (int i = 0; i < VosSetForm::kOptions; ++i) {
            if (window.Changed[static_cast<size_t>(i)])
                SwitchOption(i, false);
        }
    }
    // Both confirm and cancel clear the marks, so the next opening counts from zero.
    window.Changed = {};
}

} // namespace corvana
