#pragma once

#include "controls/web_pane.h"

namespace corvana {

// A web pane on Qt WebEngine. The browser lives in a library of its own, loaded with the first
// page a pane is asked for: the program's start loads none of WebEngine's libraries, and a pane
// never asked for a page (or asked only for refused addresses) never starts Chromium. Where the
// library cannot be loaded, or its view cannot be made or load pages, the pane loads nothing, as
// an empty pane.
class WebEnginePane : public WebPane {
    Q_OBJECT
public:
    explicit WebEnginePane(QWidget* parent = nullptr);

    // Whether WebEngine can start in this process: its sandbox refuses to run as root unless it
    // is switched off (QTWEBENGINE_DISABLE_SANDBOX), and without it the whole process ends.
    static bool CanStart();

protected:
    bool event(QEvent* event) override;
    bool Load(const QUrl& url) override;

private:
    // Says why the pane stays empty, once: it loads nothing from then on.
    bool Fail(const char* why);

    QWidget* browser_ = nullptr;
    bool failed_ = false;
};

} // namespace corvana
