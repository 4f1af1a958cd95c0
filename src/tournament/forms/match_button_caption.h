#pragma once

#include "controls/inode_pic.h"
#include "state/tournament_state.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// The match button's caption step of the second tick: while the button is enabled, its lines
// are rebuilt and the caption moves to the next one (the Tag holds its index) every 15 s, or to
// line 0 at once when the set of lines changed.
void RotateMatchBtnCaption(inode_pic& ImgShowMatch, TournamentState& t, const QString& nowText,
                           qint64 now);

} // namespace corvana
