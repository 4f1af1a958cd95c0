#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/text_controls.h"
#include "controls/windows/side_window.h"

namespace corvana {

// The rules window "规则": one block of text in a frame, cut off at the bottom of its area
// (there is no scrolling), and a close button. A press of any mouse button on the window or
// on the text drags it. The form only shows; what the close button does belongs to its owner.
class RuleForm : public SideWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 344;
    static constexpr int kHeight = 536;

    explicit RuleForm(QWidget* mainWindow);

    // Tag "0" normal picture, "1" the picture under the pointer.
    ImageControl& close;
    KitLabel& LblInfo;

    void ShowClose(bool hover);
};

} // namespace corvana
