#pragma once

#include "platform/hooks.h"

namespace corvana {

struct ClientState;
class MainForm;
class MonotonicClock;

// What the prize side needs from floors above it.
struct PrizeSteps : HookGroup {
    using HookGroup::HookGroup;

    // Shows the hand's score sheet centred on the table window.
    Required<void()> showScoreSheet{*this, "PrizeSteps::showScoreSheet"};
    // A uniform draw in [0, 1): picks the frame a hidden digit cell starts spinning from.
    Required<double()> uniform{*this, "PrizeSteps::uniform"};
};

// What the jackpot and the own-prize roll work with.
struct PrizeContext {
    MainForm& form;
    ClientState& state;
    const MonotonicClock& clock;
    PrizeSteps steps;
};

} // namespace corvana
