#pragma once

#include "controls/web_pane.h"

#include <memory>

namespace corvana {

// The pane the program shows pages in: WebEngine's where the build has it and it can start
// here, else an empty one.
std::unique_ptr<WebPane> MakeProgramWebPane();

} // namespace corvana
