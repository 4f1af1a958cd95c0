/*
 * Sets up the speech-bubble window. All four seats' bubble pictures are built once into
 * imgSpeakBox, and a wrapped phrase label and the fade timer are prepared. The window paints only
 * whatever picture its owner passes to setPicture.
 */
#include "chat/forms/frm_speak_box.h"

#include <QPainter>

namespace corvana {
namespace {

// Builds one SpeakBoxArt picture per display seat, indexed by seat number 0 to 3.
std::array<QImage, kSpeakBoxSeats> AllSeatBubbles() {
    std::array<QImage, kSpeakBoxSeats> pictures;
    for (int seat = 0; seat < kSpeakBoxSeats; ++seat)
        pictures[static_cast<size_t>(seat)] = SpeakBoxArt(seat);
    return pictures;
}

// 2100 by 750 twips.
constexpr double kPhraseWidth = 140;
constexpr double kPhraseHeight = 50;
constexpr double kPhrasePoints = 10.5;

} // namespace

frmSpeakBox::frmSpeakBox(TimerDriver* timers)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      imgSpeakBox(AllSeatBubbles()), labPhrase(*new KitLabel(this)), tmrFadeIn(this, timers) {
    setWindowTitle(kCaption);
    // A bubble coming up must not take the keyboard from the table's chat box.
    setAttribute(Qt::WA_ShowWithoutActivating);
    QFont face(QStringLiteral("宋体"));
    face.setPointSizeF(kPhrasePoints);
    labPhrase.setFont(face);
    labPhrase.setWordWrap(true);
    labPhrase.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labPhrase.Place({0, 0, kPhraseWidth, kPhraseHeight});
    tmrFadeIn.setInterval(kFadeTickMs);
}

// Resizing to the picture keeps the whole window covered by it, and update schedules a repaint
// with the new picture.
void frmSpeakBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    resize(picture.size());
    update();
}

void frmSpeakBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

} // namespace corvana
