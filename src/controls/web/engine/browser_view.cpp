#include "controls/web/engine/browser_view.h"

#include "controls/web/engine/browser_entry.h"
#include "platform/web_url.h"

#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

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

// The page starts Chromium, which takes a good part of a second: it is made with the view, when
// the pane is first asked for a page.
BrowserView::BrowserView(QWidget* parent)
    : QWidget(parent), view_(new QWebEngineView(this)), page_(new WebOnlyPage(view_)) {
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    page_->settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    view_->setPage(page_);
    connect(page_, &QWebEnginePage::loadingChanged, this,
            [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                    emit documentComplete(info.url());
                else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                    emit navigateError(info.url(), info.errorCode());
            });
}

void BrowserView::load(const QUrl& url) {
    view_->load(url);
}

} // namespace corvana

QWidget* CorvanaMakeBrowserView(QWidget* parent) {
    return new corvana::BrowserView(parent);
}
