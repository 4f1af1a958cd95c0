/*
 * Picks the program's web pane: the WebEngine pane when it can start, else an empty one.
 */
#include "controls/web/program_web_pane.h"
#include "controls/web/web_engine_pane.h"

#include <QtGlobal>

namespace corvana {

std::unique_ptr<WebPane> MakeProgramWebPane() {
    if (WebEnginePane::CanStart())
        return std::make_unique<WebEnginePane>();
    // The warning is printed once per process, however many panes are made.
    static bool told = false;
    if (!told)
        qWarning("running as root: the advert panes stay empty, as the browser's sandbox cannot "
                 "run as root (QTWEBENGINE_DISABLE_SANDBOX=1 switches it off)");
    told = true;
    return std::make_unique<EmptyWebPane>();
}

} // namespace corvana
