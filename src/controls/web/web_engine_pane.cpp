#include "controls/web/web_engine_pane.h"

#include "platform/web_url.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace corvana {
namespace {

// A page that stays on the web: a link or a script that leads to a file or any other scheme
// goes nowhere.
class WebOnlyPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return IsWebUrl(url);
    }
};

} // namespace

WebEnginePane::WebEnginePane(QWidget* parent) : WebPane(parent), view_(new QWebEngineView(this)) {
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
}

bool WebEnginePane::CanStart() {
#ifdef Q_OS_UNIX
    return geteuid() != 0 || qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
           qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
#else
    return true;
#endif
}

bool WebEnginePane::Load(const QUrl& url) {
    if (!page_)
        UsePage();
    view_->load(url);
    return true;
}

// The page starts Chromium, which takes a good part of a second: a pane that is never asked for
// a page never pays for it, and the program's start does not either. The view itself is cheap
// and is made with the pane, so the window is laid out with it from its first showing.
void WebEnginePane::UsePage() {
    page_ = new WebOnlyPage(view_);
    page_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    view_->setPage(page_);
    connect(page_, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                    emit DocumentComplete(info.url());
                else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    emit NavigateError(info.url(), info.errorCode());
            });
}

} // namespace corvana
