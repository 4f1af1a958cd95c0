#pragma once

#include "tournament/match_context.h"

namespace corvana {

// The tournament parser's refusal: nothing loaded, listed or on its way, and every entry point
// hidden until a run list with a loaded configuration brings them back.
void SwitchMatchOff(MatchContext& ctx);

} // namespace corvana
