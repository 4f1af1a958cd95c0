#pragma once

#include "controls/kit/text_controls.h"
#include "controls/windows/owned_window.h"

namespace corvana {

// The illegal-play notice: a small window the main window owns, whose surface is its picture,
// closed by the transparent label over the mark in its top right corner. The window stays
// opaque: the translucent look belonged to one old system only.
class ChuPai : public OwnedWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 178;
    static constexpr int kHeight = 63;

    explicit ChuPai(QWidget* owner);

    KitLabel& Label1;

    // Centres the notice on the owner window and shows it in front.
    void ShowCentredOnOwner();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap surface_;
};

} // namespace corvana
