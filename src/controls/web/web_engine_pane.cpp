#include "controls/web/web_engine_pane.h"

#include "controls/web/engine/browser_entry.h"
#include "controls/web/opengl_composition.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QVBoxLayout>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace corvana {
namespace {

// The browser library beside the program when a copy lies there, else in the lib folder beside
// the program's folder, where the build and an installed layout put it.
QString BrowserLibraryPath() {
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral(CORVANA_BROWSER_LIBRARY_NAME);
    const QString beside = programFolder.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir::cleanPath(programFolder.filePath(QStringLiteral("../lib/") + name));
}

// The library's entry point; null, said once, when it cannot be loaded.
MakeBrowserView BrowserEntry() {
    static const MakeBrowserView entry = [] {
        QLibrary library(BrowserLibraryPath());
        const auto found = reinterpret_cast<MakeBrowserView>(library.resolve(kBrowserEntryName));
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

bool WebEnginePane::event(QEvent* event) {
    // The pane joins its window before that is first shown: the window's native window is made
    // then, ready for the browser's view (see PrepareOpenGLComposition).
    if (event->type() == QEvent::ParentChange && QFileInfo::exists(BrowserLibraryPath()))
        PrepareOpenGLComposition(*window());
    return WebPane::event(event);
}

bool WebEnginePane::Load(const QUrl& url) {
    if (failed_)
        return false;
    if (!browser_) {
        const MakeBrowserView make = BrowserEntry();
        if (!make)
            return false;
        browser_ = make(this);
        if (!browser_)
            return Fail("the browser library made no view");
        layout()->addWidget(browser_);
        connect(browser_, SIGNAL(documentComplete(QUrl)), this, SIGNAL(DocumentComplete(QUrl)));
        connect(browser_, SIGNAL(navigateError(QUrl, int)), this, SIGNAL(NavigateError(QUrl, int)));
    }
    if (!QMetaObject::invokeMethod(browser_, "load", Q_ARG(QUrl, url)))
        return Fail("the browser's view does not load pages");
    return true;
}

bool WebEnginePane::Fail(const char* why) {
    qWarning("an advert pane stays empty: %s", why);
    failed_ = true;
    return false;
}

} // namespace corvana
