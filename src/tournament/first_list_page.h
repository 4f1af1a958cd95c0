#pragma once

#include "tournament/match_context.h"

namespace corvana {

// The list's rows rebuilt from the runs and its first page shown, which makes the list ready;
// a page that cannot be built leaves the tournament unloaded with its buttons as they are.
void ShowFirstListPage(MatchContext& ctx);

} // namespace corvana
