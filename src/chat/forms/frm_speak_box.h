#pragma once

#include "chat/forms/speak_box_art.h"
#include "controls/kit/text_controls.h"
#include "controls/kit/vb_timer.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>

namespace corvana {

class TimerDriver;

// A speech bubble: a frameless window above every other, with no owner, captioned
// "speakbox", that shows a phrase on its seat's bubble picture. It has no behaviour of its
// own: its owner shapes it, places it and runs its fade on tmrFadeIn.
class frmSpeakBox : public QWidget {
    Q_OBJECT
public:
    static inline const QString kCaption = QStringLiteral("speakbox");
    // The fade was meant to tick every millisecond but ticked at the system's tick, about 16
    // milliseconds, and one showing lasts the 329 ticks of that pace.
    static constexpr int kFadeTickMs = 16;

    // Without a driver the fade timer runs on Qt's event loop.
    explicit frmSpeakBox(TimerDriver* timers = nullptr);

    // The bubble pictures of the four display seats, part of the window's design.
    const std::array<QImage, kSpeakBoxSeats> imgSpeakBox;
    KitLabel& labPhrase;
    VbTimer tmrFadeIn;

    // The window's background; the window takes its size.
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

} // namespace corvana
