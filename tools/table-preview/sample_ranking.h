#pragma once

namespace corvana {

struct ClientState;
class MainForm;

// The stand-in room's wins and eight more hands' worth, each arriving in its own ranking
// message, oldest first, so the nine newest fill the panel and the older big prizes take its
// last rows; then the ranking button opens the panel.
void ShowSampleRanking(MainForm& form, ClientState& state);

} // namespace corvana
