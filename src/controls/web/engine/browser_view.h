#pragma once

#include <QUrl>
#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

namespace corvana {

// The browser, in a library of its own that the program loads when a pane is first asked for a
// page: Qt WebEngine's libraries then cost the program's start nothing. The program reaches it
// only by name (the invokable and the signals below, and the entry point of browser_entry.h),
// so none of the program's classes is compiled into both.
//
// A view on the default profile that loads web addresses only, follows no link to another
// scheme and hands no unknown scheme to the desktop; the page gets no context menu. An HTTP
// error status counts as a failed load, as a refused connection does.
class BrowserView : public QWidget {
    Q_OBJECT
public:
    explicit BrowserView(QWidget* parent);

    Q_INVOKABLE void load(const QUrl& url);

signals:
    void documentComplete(const QUrl& url);
    void navigateError(const QUrl& url, int statusCode);

private:
    QWebEngineView* view_;
    QWebEnginePage* page_;
};

} // namespace corvana
