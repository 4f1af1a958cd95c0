#include "chat/speak_box_fader.h"

namespace corvana {

std::optional<quint8> WindowAlpha(int value) {
    if (value < 0 || value > 255)
        return std::nullopt;
    return static_cast<quint8>(value);
}

void SpeakBoxFader::Start(qint16 maxAlpha, qint16 fadeIn, qint16 fadeOut, qint16 hold) {
    maxAlpha_ = maxAlpha;
    fadeIn_ = fadeIn;
    fadeOut_ = fadeOut;
    hold_ = hold;
    counter_ = 0;
}

// Both alphas can fall in one tick only with a negative hold; the later one wins when it is
// in range, as a second write to the window would.
SpeakBoxFadeStep SpeakBoxFader::Tick() {
    SpeakBoxFadeStep step;
    counter_ = static_cast<qint16>(counter_ + fadeIn_);
    if (counter_ < maxAlpha_)
        step.alpha = WindowAlpha(counter_);
    if (maxAlpha_ + hold_ < counter_) {
        maxAlpha_ = static_cast<qint16>(maxAlpha_ - fadeOut_);
        if (const std::optional<quint8> alpha = WindowAlpha(maxAlpha_))
            step.alpha = alpha;
        step.parked = maxAlpha_ <= 1;
    }
    return step;
}

} // namespace corvana
