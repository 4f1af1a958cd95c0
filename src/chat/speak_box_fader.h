#pragma once

#include <QtGlobal>
#include <optional>

namespace corvana {

// What one tick asks of the bubble window.
struct SpeakBoxFadeStep {
    std::optional<quint8> alpha; // the window's new alpha, when there is one in range
    bool parked = false;         // the showing is over: timer off, text gone, window away
};

// The alpha a window can take: 0 to 255; any other value leaves the window as it is.
std::optional<quint8> WindowAlpha(int value);

// One showing of a speech bubble, tick by tick: the counter climbs by the fade-in step and is
// the alpha until it reaches the top; the bubble holds there until the counter has passed the
// top by the hold; then the top sinks by the fade-out step each tick and is the alpha, until
// it reaches 1 or less and the bubble is parked. Before the first Start every tick changes
// nothing, as every value is 0.
class SpeakBoxFader {
public:
    // A new showing from the counter's start; the arguments are the window's fade values.
    void Start(qint16 maxAlpha, qint16 fadeIn, qint16 fadeOut, qint16 hold);
    SpeakBoxFadeStep Tick();

    qint16 Counter() const { return counter_; }
    qint16 MaxAlpha() const { return maxAlpha_; }

private:
    qint16 counter_ = 0;
    qint16 maxAlpha_ = 0;
    qint16 fadeIn_ = 0;
    qint16 fadeOut_ = 0;
    qint16 hold_ = 0;
};

} // namespace corvana
