#pragma once

#include "state/tournament_state.h"

namespace corvana {

// The prize text of the first entry whose rank label ("第3名", "第4-10名") covers place; empty
// when none does. A label of one number covers that place, one of two numbers the places
// between them; labels with more numbers cover none.
QString PlacePrize(const PrizeTable& prizes, qint16 place);

} // namespace corvana
