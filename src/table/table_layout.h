#pragma once

#include <QTime>
#include <random>

namespace corvana {

class MainForm;
struct ImageResTables;
struct TableState;

// Second half of the table layout, run once after the window is shown: creates the action
// buttons and the four card rows (27 pictures each, hidden, stretching off), places the clock,
// buttons, flash and speech pictures, multiplier, ticker, chat box, corner pane, deal pictures
// and own score labels, and puts the sort mode and the seats' voice sets to their start values.
// The program's random generator is reseeded from the time of day, as every later draw expects.
void InitTableLayout(MainForm& form, TableState& state, const ImageResTables& pictures,
                     std::mt19937& random, QTime timeOfDay);

} // namespace corvana
