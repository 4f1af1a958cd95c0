#pragma once

namespace corvana {

class RecordsWindows;
struct ImageResTables;

// Seats four made-up players in the records windows and settles two made-up hands into them:
// a call with a partner, two bombs, a capped loser and the fee line, then a plainer second
// hand, the way the settlement of real hands fills the score sheet and the records table.
void SettleTwoSampleHands(RecordsWindows& windows, const ImageResTables& pictures);

} // namespace corvana
