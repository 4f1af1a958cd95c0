#pragma once

#include <QUrl>
#include <QWidget>

namespace corvana {

// A page of the operator's web site shown inside the table window. Only web addresses are ever
// loaded: anything else could open a file or start a program on this machine. The pane never
// offers the page's context menu, whatever document it shows.
class WebPane : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Starts loading url; false, with nothing loaded, when it is not an http or https address
    // or this pane cannot show pages at all.
    bool Navigate(const QUrl& url);

signals:
    // A document of the page is complete (a page with frames completes more than once).
    void DocumentComplete(const QUrl& url);
    // The page could not be loaded: the connection failed or the server answered with an error.
    void NavigateError(const QUrl& url, int statusCode);

protected:
    virtual bool Load(const QUrl& url) = 0;
};

// The pane of a build, or of a run, that cannot show pages: it loads nothing, so whoever shows
// a pane after a navigation leaves it hidden.
class EmptyWebPane : public WebPane {
    Q_OBJECT
public:
    using WebPane::WebPane;

protected:
    bool Load(const QUrl&) override { return false; }
};

} // namespace corvana
