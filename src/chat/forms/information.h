#pragma once

#include "controls/kit/control_array.h"
#include "controls/kit/text_controls.h"
#include "controls/windows/owned_window.h"

#include <QPixmap>

namespace corvana {

// The player card "Information": a small window the main window owns, over the table, with
// nine value rows Inf(0..8) on its drawn background. It never takes the focus, so showing it
// on a hover leaves the chat box and the table as they were.
class Information : public OwnedWindow {
    Q_OBJECT
public:
    explicit Information(QWidget* mainWindow);

    static constexpr int kRows = 9;

    ControlArray<KitLabel> Inf;

    const QPixmap& Background() const { return background_; }

signals:
    // The pointer moved over the card.
    void PointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap background_;
};

} // namespace corvana
