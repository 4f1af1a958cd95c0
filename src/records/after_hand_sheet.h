#pragma once

#include <QtGlobal>

namespace corvana {

struct SettleContext;

// How long after the settlement the sheet waits before it shows: the hand's last cards and the
// opponents' remaining hands stay in view for a moment first.
inline constexpr qint64 kScoreShowDelayMs = 2000;

// The sheet's step of the after-hand sequence, run by the pump while ScoreDue is set: on the
// first tick more than kScoreShowDelayMs after the settlement it shows the sheet centred over
// the main window and clears ScoreDue. While the ready message is due, that sequence shows the
// sheet instead.
void ShowScoreAfterPrize(SettleContext& ctx);

} // namespace corvana
