#pragma once

#include "controls/kit/picture_box.h"
#include "platform/waits.h"
#include "state/session_state.h"

#include <QPixmap>

namespace corvana {

// Where a panel opens and where it grows from, in pixels of its container.
struct ZoomTarget {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double fromLeft = 0;
    double fromTop = 0;
};

// Opens panel by growing it in ten steps of at least 20 ms from a tenth of its size at the
// starting point to its full size at its place, running window events while it waits and after
// each step. The panel stays hidden until the first step has run. A leave (leaving set, or a
// newer session begun) stops it: the panel stays hidden where the last step put it.
void ZoomInPanel(PictureBox& panel, const QPixmap& background, const ZoomTarget& target,
                 WaitService& waits, const bool& leaving, const SessionState& session);

} // namespace corvana
