#pragma once

#include "controls/web_pane.h"

class QWebEnginePage;
class QWebEngineView;

namespace corvana {

// A web pane on Qt WebEngine. It loads web addresses only, follows no link to another scheme
// and hands no unknown scheme to the desktop; the page gets no context menu. An HTTP error
// status counts as a failed navigation, as a refused connection does. Chromium starts with the
// first page a pane loads.
class WebEnginePane : public WebPane {
    Q_OBJECT
public:
    explicit WebEnginePane(QWidget* parent = nullptr);

    // Whether WebEngine can start in this process: its sandbox refuses to run as root unless it
    // is switched off (QTWEBENGINE_DISABLE_SANDBOX), and without it the whole process ends.
    static bool CanStart();

protected:
    bool Load(const QUrl& url) override;

private:
    void UsePage();

    QWebEngineView* view_;
    QWebEnginePage* page_ = nullptr;
};

} // namespace corvana
