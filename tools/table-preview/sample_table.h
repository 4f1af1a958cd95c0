#pragma once

namespace corvana {

class MainForm;
struct ImageResTables;
struct TableState;

// Fills a laid-out table with a made-up moment of a hand: four seated players, the own hand
// of 27 cards with one raised, plays of the left and top seats, the other seats' face-down
// fans, the action buttons, the clock, the multiplier, scores and two ticker lines.
void FillSampleTable(MainForm& form, const TableState& state, const ImageResTables& pictures);

} // namespace corvana
