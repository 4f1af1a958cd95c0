#pragma once

namespace corvana {

struct ClientState;
class MainForm;

// Lays out the prize bar, its panels, the ranking button and the own-prize banner with its
// eleven digit cells for the window's scale, and puts the jackpot, the own prize, the stake
// limit and the prize ranking back to their empty start. Start-up and every leave of the table run
// it; only the first run creates the digit cells, later runs keep their places and only pause and
// hide them.
void initPrizeUI(MainForm& form, ClientState& state);

// Where the purchase panel stands: 0.3 of the window's width from the left, whatever the scale,
// 350 pixels down the table surface.
void PlacePurchasePanel(MainForm& form);

} // namespace corvana
