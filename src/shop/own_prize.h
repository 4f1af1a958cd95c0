#pragma once

namespace corvana {

struct PrizeContext;

// The own prize of the last hand on the banner, right-aligned on its eleven digit cells (cell 10
// the units; a character that is not a digit shows as 0). An amount whose text does not fit the
// cells shows the banner without digits: any part of it would read as a different amount.

// One step of the roll, run by the pump while MyPrizeRolling is set: the cells spin at 100 ms
// a frame, after 1 s at 50 ms, after 2 s more stop on the amount, which stays 5 s; then banner
// and cells go and the score sheet shows when it is still due. When MyPrizeDue has been cleared
// (the amount was settled) the roll stops and leaves the display as it is.
void RollMyPrize(PrizeContext& ctx);

// Starts the roll: the banner shows in front, animated, and the next pump tick takes the first
// step.
void StartOwnPrizeRoll(PrizeContext& ctx);
// Shows the amount at once on the banner, the cells stopped on its digits.
void SettleOwnPrize(PrizeContext& ctx);
// Pauses and hides the banner and every cell, and stops the roll.
void HideOwnPrize(PrizeContext& ctx);

} // namespace corvana
