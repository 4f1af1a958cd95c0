#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/image_control.h"
#include "controls/kit/text_controls.h"
#include "controls/windows/side_window.h"

#include <QStringList>

namespace corvana {

// The score sheet "战绩板": the settlement lines of the four display seats (State 0 to 3), their
// result lines (State 4 to 7), names and heads. Only the left button drags it; Closing
// tells that a close picture was clicked.
class ScoreForm : public SideWindow {
    Q_OBJECT
public:
    explicit ScoreForm(QWidget* mainWindow);

    static constexpr int kWidth = 662;
    static constexpr int kHeight = 506;

    ControlArray<KitListBox> State;
    ControlArray<KitLabel> ID;
    ControlArray<ImageControl> Tou;
    ControlArray<ImageControl> Image1;

    QStringList Lines(int list) const;
    void SetLines(int list, const QStringList& lines);
    void SetListColour(int list, QRgb colour);
    void SetNameColour(int seat, QRgb colour);
};

} // namespace corvana
