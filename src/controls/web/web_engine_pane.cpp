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

WebEnginePane::WebEnginePane(QWidget* parent) : WebPane(parent) {
    new QVBoxLayout(this);
    layout()->setContentsMargins(0, 0, 0, 0);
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
    View().load(url);
    return true;
}

// The first page starts Chromium, which takes a good part of a second: a pane that is never
// asked for a page never pays for it, and the program's start does not either.
QWebEngineView& WebEnginePane::View() {
    if (view_)
        return *view_;
    view_ = new QWebEngineView(this);
    auto* page = new WebOnlyPage(view_);
    page->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    view_->setPage(page);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    layout()->addWidget(view_);
    connect(page, &QWebEnginePage::loadingChanged, this, [this](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            emit DocumentComplete(info.url());
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            emit NavigateError(info.url(), info.errorCode());
    });
    return *view_;
}

} // namespace corvana
