#include "controls/web/web_engine_pane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace corvana {
namespace {

using MakeBrowserView = QWidget* (*)(QWidget*);

// The browser library beside the program, else the one this build made.
QString BrowserLibraryPath() {
    const QString beside =
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QFileInfo(QStringLiteral(CORVANA_BROWSER_LIBRARY)).fileName());
    return QFileInfo::exists(beside) ? beside : QStringLiteral(CORVANA_BROWSER_LIBRARY);
}

// The library's entry point; null, said once, when it cannot be loaded.
MakeBrowserView BrowserEntry() {
    static const MakeBrowserView entry = [] {
        QLibrary library(BrowserLibraryPath());
        const auto found =
            reinterpret_cast<MakeBrowserView>(library.resolve("CorvanaMakeBrowserView"));
        if (!found)
            qWarning("the advert panes stay empty: %s", qUtf8Printable(library.errorString()));
        return found;
    }();
    return entry;
}

} // namespace

WebEnginePane::WebEnginePane(QWidget* parent) : WebPane(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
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
    if (!browser_) {
        const MakeBrowserView make = BrowserEntry();
        if (!make)
            return false;
        browser_ = make(this);
        layout()->addWidget(browser_);
        connect(browser_, SIGNAL(documentComplete(QUrl)), this, SIGNAL(DocumentComplete(QUrl)));
        connect(browser_, SIGNAL(navigateError(QUrl, int)), this, SIGNAL(NavigateError(QUrl, int)));
    }
    QMetaObject::invokeMethod(browser_, "load", Q_ARG(QUrl, url));
    return true;
}

} // namespace corvana
