/*
 * Lets only addresses IsWebUrl accepts reach a pane's own Load.
 */
#include "controls/web_pane.h"

#include "platform/web_url.h"

namespace corvana {

bool WebPane::Navigate(const QUrl& url) {
    return IsWebUrl(url) && Load(url);
}

} // namespace corvana
