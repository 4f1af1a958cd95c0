/*
 * Records every address asked for and reports each load as accepted.
 */
#include "support/recording_web_pane.h"

namespace corvana::test {

bool RecordingWebPane::Load(const QUrl& url) {
    loaded_.append(url);
    return true;
}

} // namespace corvana::test
