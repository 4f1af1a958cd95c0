#pragma once

#include "controls/kit/text_controls.h"

#include <QWidget>

namespace corvana {

// The illegal-play notice: a small borderless window whose surface is its picture, closed by
// the transparent label over the mark in its top right corner. The window stays opaque: the
// translucent look belonged to one old system only.
class ChuPai : public QWidget {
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
    QWidget* owner_;
    QPixmap surface_;
};

} // namespace corvana
