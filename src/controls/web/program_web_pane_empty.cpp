#include "controls/web/program_web_pane.h"

namespace corvana {

// Built without WebEngine: the panes show nothing.
std::unique_ptr<WebPane> MakeProgramWebPane() {
    return std::make_unique<EmptyWebPane>();
}

} // namespace corvana
