#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/windows/side_window.h"

#include <array>

namespace corvana {

// The sound settings "音效设置": three switches (the music, the sound effects, the voices and
// prompts) and the table colour over a confirm and a cancel button. A switch names the action
// of its next click, the colour button the colour shown. The form only shows; what a click does
// belongs to its owner. The window cannot be dragged.
//
// Tags: a switch is "0" on, "1" on under the pointer, "2" off, "3" off under the pointer; the
// colour button keeps "2"; the closing buttons are "0" normal, "1" under the pointer.
class VosSetForm : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 221;
    static constexpr int kHeight = 285;
    static constexpr int kOptions = 4;
    static constexpr int kTableColour = 3; // the last option; the ones before it are switches
    static constexpr int kConfirm = 0;
    static constexpr int kCancel = 1;

    explicit VosSetForm(QWidget* mainWindow);

    ControlArray<ImageControl> Command1; // confirm, cancel
    ControlArray<ImageControl> Command2; // music, effects, voices and prompts, table colour
    // Per option: switched an odd number of times since the window was last closed.
    std::array<bool, kOptions> Changed{};

    // The bare window surface.
    MouseEvents& Mouse() { return mouse_; }

    // Switch index (0 to 2) as on or off, in its look under the pointer when hover.
    void ShowSwitch(int index, bool on, bool hover);
    void ShowTableColour(bool blue);
    void ShowClosingButtonsNormal();

    // The pointer over a closing button, over a switch, over the bare surface.
    void Command1_MouseMove(int index);
    void Command2_MouseMove(int index);
    void Form_MouseMove();

private:
    void ShowClosingButton(int index, bool hover);

    MouseEvents mouse_{*this};
};

} // namespace corvana
