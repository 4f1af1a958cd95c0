#pragma once

namespace corvana {

struct PrizeContext;

// The jade award of the hand just finished: a large animated picture over the middle of the
// table, a frame below it and the count in sprite digits inside the frame.

// Lays the award out for the table's scale and hides it with every digit cell, so an award
// that was on screen when the player left never shows at the next table; clears the flags of
// the after-hand sequence that the award and the own prize hold.
void initJadeTask(PrizeContext& table);

// Shows the award with JadeNumText, one digit cell per character (a character that is not a
// digit shows 0), and arms its removal five seconds from now.
void ShowJadeNum(PrizeContext& table);

// Stops and hides the award's picture, frame and every digit cell; the award no longer holds
// back the own prize's roll or the sheet.
void HideJadeAward(PrizeContext& table);

// Stops every digit cell and shows JadeNumText on them again, right-aligned. When the count no
// longer fits the cells (it changed since the award was shown) they keep what they show.
void ShowJadeDigits(PrizeContext& table);

} // namespace corvana
