#pragma once

#include "controls/web_pane.h"

#include <QList>
#include <QUrl>

namespace corvana::test {

// A web pane that records the addresses it is asked to load and completes or fails its last
// one when the test says so.
class RecordingWebPane final : public WebPane {
    Q_OBJECT
public:
    using WebPane::WebPane;

    const QList<QUrl>& Loaded() const { return loaded_; }
    void Complete() { emit DocumentComplete(loaded_.value(loaded_.size() - 1)); }
    void Fail(int statusCode) { emit NavigateError(loaded_.value(loaded_.size() - 1), statusCode); }

protected:
    bool Load(const QUrl& url) override;

private:
    QList<QUrl> loaded_;
};

} // namespace corvana::test
