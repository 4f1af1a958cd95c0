#pragma once

#include "controls/kit/kit_control.h"
#include "controls/web_pane.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <memory>

namespace corvana {

// The table's place for a web pane: placed, shown and raised like any control of the window,
// with the pane filling it. Without a pane it navigates nowhere.
class WebBrowserBox : public KitControl<QWidget> {
    Q_OBJECT
public:
    explicit WebBrowserBox(QWidget* parent) : KitControl<QWidget>(parent) {}

    // The box takes the pane over and shows it over its whole area.
    void SetPane(std::unique_ptr<WebPane> pane);
    WebPane* Pane() const { return pane_; }

    // False when the box has no pane or the pane refused the address.
    bool Navigate(const QUrl& url) { return pane_ && pane_->Navigate(url); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<WebPane> pane_;
};

} // namespace corvana
