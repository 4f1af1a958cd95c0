/*
 * Animates a panel open in ten steps, moving and scaling it between a start point and its target
 * while waiting on the wait service. Each step rechecks whether the window is leaving or a newer
 * session has begun, and stops there.
 */
#include "tournament/forms/zoom_in_panel.h"

#include <array>

namespace corvana {
namespace {

constexpr std::array<float, 10> kZoomFactors{0.1F, 0.2F, 0.3F, 0.4F, 0.5F,
                                             0.6F, 0.7F, 0.8F, 0.9F, 1.0F};
constexpr int kStepMs = 20;

} // namespace

void ZoomInPanel(PictureBox& panel, const QPixmap& background, const ZoomTarget& target,
                 WaitService& waits, const bool& leaving, const SessionState& session) {
    // The mark records the session as it was at the start; Ended tells whether a newer one has
    // begun since.
    const SessionMark mark(session);
    const auto stopped = [&] { return leaving || mark.Ended(); };
    panel.hide();
    panel.raise();
    panel.Move(target.fromLeft, target.fromTop, kZoomFactors[0] * target.width,
               kZoomFactors[0] * target.height);
    // Each step moves a tenth of the way; example: fromLeft 0 and left 100 give dx 10, so step 1
    // is at 10 with a tenth of the width.
    const double dx = (target.left - target.fromLeft) / 10;
    const double dy = (target.top - target.fromTop) / 10;
    for (size_t i = 0; i < kZoomFactors.size(); ++i) {
        const double f = kZoomFactors[i];
        // WaitUntil returning true means the stop condition came up during the wait.
        if (waits.WaitUntil(stopped, kStepMs)) {
            // After a session change the panel is left untouched; otherwise it stays hidden where
            // the last step put it.
            if (!mark.Ended())
                panel.hide();
            return;
        }
        panel.setPicture(background);
        const auto step = static_cast<double>(i + 1);
        // The last step uses the exact target, not the sum of the steps.
        if (f >= 1.0)
            panel.Move(target.left, target.top, target.width, target.height);
        else
            panel.Move(target.fromLeft + step * dx, target.fromTop + step * dy, f * target.width,
                       f * target.height);
        if (stopped()) {
            if (!mark.Ended())
                panel.hide();
            return;
        }
        // A zero wait lets pending window events run before the panel is shown.
        waits.WaitMs(0);
        if (mark.Ended())
            return;
        panel.show();
    }
}

} // namespace corvana
