#pragma once

namespace corvana {

struct PrizeContext;

// The jackpot on the prize bar's twelve digit labels, right-aligned (label 11 the units).
// While PoolRolling is clear it shows NewPrizePool at once; while it is set, each call is one
// step of the roll: from the units leftwards every position not yet settled counts 0 to 9
// (0 to 4 slowly, a step more than 200 ms after the last, 5 to 9 a step more than 100 ms after
// it) and then settles on its real digit. A text longer than the labels keeps the display.
void ShowPrizePool(PrizeContext& ctx);

// A jackpot value from the server. It rolls to a new value when a value above 0 is on show and
// differs; otherwise it shows at once (the first value, or the same value again, which also ends
// a roll towards it). A value whose text is longer than the labels is ignored.
void ApplyJackpot(PrizeContext& ctx, double value);

} // namespace corvana
