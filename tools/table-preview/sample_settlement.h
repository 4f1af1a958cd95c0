#pragma once

namespace corvana {

class RecordsWindows;

// Settles a made-up hand into the score sheet and the records table: a call with a partner,
// two bombs, a capped loser and the fee line, the way the settlement of a real hand fills them.
void ShowSampleSettlement(RecordsWindows& windows);

} // namespace corvana
