#pragma once

namespace corvana {

class MainForm;
struct ShuffleState;
struct TableState;

// The three countdown pictures before a hand.
inline constexpr int kStartCountdownPictures = 3;

// One step of the start countdown: the next picture in front, or, after the last one, none
// and the countdown over.
void Timer_ani_Timer(MainForm& form, TableState& table);

// One step of the seat-shuffle caption: the next of its four texts, the dots growing and
// starting again.
void TimerShuffle_Timer(MainForm& form, ShuffleState& shuffle);

} // namespace corvana
