#pragma once

#include "controls/kit/image_control.h"
#include "controls/kit/vb_timer.h"

#include <QPointer>
#include <array>

namespace corvana {

// Shows three stacked pictures one after another; its user calls Render, usually from the timer
// it hands over.
class Animation {
public:
    // Places, hides and sets the stretching of the three pictures; the sequence starts again.
    void SetControl(VbTimer* timer, const std::array<ImageControl*, 3>& pictures, double top,
                    double left, double width = 100, double height = 100, bool stretch = true);
    // Switches the timer; switched off, the pictures are hidden.
    void Play(bool enabled, int interval = 1000, bool loop = false);
    // 1 to go on, 2 once a sequence without loop has shown its last picture, 0 when a control
    // handed over is gone.
    quint8 Render();

private:
    bool AllPresent() const;

    QPointer<VbTimer> timer_;
    std::array<QPointer<ImageControl>, 3> pictures_;
    bool given_ = false;
    int next_ = 0;
    bool loop_ = false;
};

} // namespace corvana
