/*
 * Cycles three pictures by the index next_. SetControl stores the timer and pictures and resets
 * next_, Play sets up the timer, and each Render call shows picture next_ alone and then advances
 * it. The pictures are held as QPointers, so Render returns 0 once any of them has been deleted.
 */
#include "controls/animation.h"

#include <algorithm>

namespace corvana {

void Animation::SetControl(VbTimer* timer, const std::array<ImageControl*, 3>& pictures, double top,
                           double left, double width, double height, bool stretch) {
    timer_ = timer;
    given_ = true;
    for (size_t i = 0; i < pictures.size(); ++i) {
        pictures_[i] = pictures[i];
        if (!pictures[i])
            continue;
        pictures[i]->setStretch(stretch);
        pictures[i]->Move(left, top, width, height);
        pictures[i]->hide();
    }
    next_ = 0;
}

bool Animation::AllPresent() const {
    return std::all_of(pictures_.begin(), pictures_.end(),
                       [](const auto& p) { return !p.isNull(); });
}

void Animation::Play(bool enabled, int interval, bool loop) {
    loop_ = loop;
    if (timer_) {
        timer_->setEnabled(enabled);
        timer_->setInterval(interval);
    }
    // The hiding loop dereferences each pointer, so it runs only when all three still exist.
    if (!enabled && AllPresent())
        for (auto& picture : pictures_)
            picture->hide();
}

quint8 Animation::Render() {
    if (!given_)
        return 1;
    if (!AllPresent())
        return 0;
    // next_ reaches 3 only without loop; the last picture then stays on show.
    if (next_ < 3) {
        for (auto& picture : pictures_)
            picture->hide();
        pictures_[next_]->show();
    }
    ++next_;
    if (loop_) {
        next_ %= 3;
        return 1;
    }
    // Without loop, the first three calls show pictures 0, 1 and 2 and return 1. The fourth call
    // raises next_ to 4 and returns 2, so 2 comes one call after the last picture.
    if (next_ > 3) {
        next_ = 4; // stays finished however often it is called again
        return 2;
    }
    return 1;
}

} // namespace corvana
