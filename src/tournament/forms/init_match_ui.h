#pragma once

#include "state/table_state.h"
#include "tournament/forms/match_panels.h"

namespace corvana {

// Prepares the tournament controls before a configuration is read. The first call builds the
// panels (the further rows, detail lines and card lines, every control at its place); every call
// empties them, gives the buttons (and the stake information's close button) their normal
// pictures and states back, hides what waits for data, and places the table's buttons and
// marquee for the layout scale.
void initMatchUI(MatchPanels& panels, const TableState& table);

// Takes the tournament off the table when a session ends: the table's three buttons back home,
// hidden and disabled, both panels and the marquee hidden and, once built, emptied with their
// page and ranking tags, so nothing of the runs listed at one table can be opened at the next;
// the marquee drops the lines of the table left.
void ClearMatchControls(MatchPanels& panels, const TableState& table);

// A line on the marquee (in the marquee's own colours when colour is 0). The marquee's lines
// need no tournament configuration, so a line puts the marquee on show where the layout places
// it, at a table where no configuration has shown it.
void AddMarqueeLine(MatchPanels& panels, const TableState& table, const QString& line,
                    quint32 colour = 0);

} // namespace corvana
