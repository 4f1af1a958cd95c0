/*
 * Opens web links in the desktop's default browser through QDesktopServices.
 */
#include "desktop_url_opener.h"

#include <QDesktopServices>

namespace corvana {

bool DesktopUrlOpener::OpenWebUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

} // namespace corvana
