#pragma once

#include "platform/hooks.h"

#include <QtGlobal>

namespace corvana {

struct TableContext;
class KitLabel;
class MainForm;

// The clock's face and its seconds go from the table.
void HideClock(MainForm& form);

// The clock's seconds in green, or red in the last seconds.
void ShowClockSeconds(KitLabel& Number, int seconds, bool red);

// What the end of the between-hands clock asks of the windows and sequences beside the table.
struct NextHandSteps : HookGroup {
    using HookGroup::HookGroup;

    // The records table and the score sheet.
    Required<void()> hideRecordsWindows{*this, "NextHandSteps::hideRecordsWindows"};
    // Settles the after-hand display, arms "ready".
    Required<void()> StopJadeNum{*this, "NextHandSteps::StopJadeNum"};
};

// The pump's three clock steps on the table window: the calling clock calls or passes for the
// player at zero, the play clock passes or plays the last card and, after the time-out limit,
// puts the client in away mode; the between-hands clock at zero does what the start button
// would: it prepares the table unless that is done, arms the ready message and shows a
// seat shuffle that waited for the hand's end.
void CallingClockTick(TableContext& ctx, qint64 nowMs);
void PlayClockTick(TableContext& ctx);
void BetweenHandsClockTick(TableContext& ctx, qint64 nowMs, const NextHandSteps& steps);

} // namespace corvana
