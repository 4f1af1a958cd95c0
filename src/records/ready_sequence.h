#pragma once

namespace corvana {

struct SettleContext;

// The end of the after-hand sequence: once the start button or the between-hands clock has
// prepared the table, the client tells the server it is ready for the next hand.

// Arms the ready message: it goes out from the pump's step no sooner than 2 s from now.
void StopJadeNum(SettleContext& ctx);

// The pump's step while the ready message waits (ReadyDue): every wait is 2 s. A score sheet
// still due is shown first and its own wait follows; then the ready message is queued.
void SendReadyAfterPrize(SettleContext& ctx);

} // namespace corvana
