/*
 * Runs the leave confirmation. The constructor draws the frame unless an advert is shown, prepares
 * three hidden warnings and two buttons, and wires the hover and click handlers. ChooseWarning
 * then shows exactly one warning. One tag on the confirm button tracks hover for both buttons:
 * either button sets it, and a move over the window itself clears it.
 */
#include "table/frm_exit.h"

#include "controls/kit/mouse_events.h"
#include "controls/windows/in_front.h"
#include "controls/windows/key_handover.h"
#include "table/exit_art.h"
#include "table/relay_clicks.h"
#include "table/table_pictures.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvana {
namespace {

// The colour the window shows where it has no background picture.
const QColor kInactiveBorder(212, 208, 200);

constexpr quint16 kConfirmPicture = 1125;
constexpr quint16 kConfirmHoverPicture = 1126;
constexpr quint16 kCancelPicture = 1127;
constexpr quint16 kCancelHoverPicture = 1128;

const QString kNormal = QStringLiteral("0");
const QString kHover = QStringLiteral("1");

void SetUpWarning(ImageControl& image, const QRect& place, const QString& text) {
    image.setPicture(ExitWarningArt(place.size(), text));
    image.Move(place.x(), place.y());
    image.hide();
}

} // namespace

frmExit::frmExit(QWidget* owner, bool advertShown)
    : OwnedWindow(owner, kInFrontFlags), Image3(*new ImageControl(this)),
      Image2(*new ImageControl(this)), Image1(*new ImageControl(this)),
      pbCloseMe(*new ImageControl(this)), pbCancel(*new ImageControl(this)) {
    setWindowTitle(QStringLiteral("退出"));
    setFixedSize(kWidth, kHeight);
    // With an advert shown, background_ stays empty and paintEvent shows only the flat fill
    // colour.
    if (!advertShown)
        background_ = ExitFrameArt();
    SetUpWarning(Image3, QRect(24, 40, 281, 70),
                 QStringLiteral("游戏马上开始，请不要退出，退出会被托管扣分！"));
    SetUpWarning(Image2, QRect(16, 40, 286, 44), QStringLiteral("游戏正在进行，逃跑会扣分！"));
    SetUpWarning(Image1, QRect(64, 48, 195, 36), QStringLiteral("您真的要退出吗？"));

    LoadGifPicture(pbCloseMe, kConfirmPicture);
    pbCloseMe.setTag(kNormal);
    pbCloseMe.Move(56, 112);
    LoadGifPicture(pbCancel, kCancelPicture);
    // The cancel button mirrors the confirm button about the window's middle.
    pbCancel.Move(kWidth - pbCloseMe.Left() - pbCloseMe.Width(), pbCloseMe.Top());

    setMouseTracking(true);
    for (ImageControl* button : {&pbCloseMe, &pbCancel}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setMouseTracking(true);
    }
    // A MouseEvents on the window itself reports moves over the bare surface, which reset the
    // hover pictures.
    auto* surface = new MouseEvents(*this);
    connect(surface, &MouseEvents::MouseMove, this, &frmExit::Form_MouseMove);
    connect(&pbCloseMe.Mouse(), &MouseEvents::MouseMove, this, &frmExit::pbCloseMe_MouseMove);
    connect(&pbCancel.Mouse(), &MouseEvents::MouseMove, this, &frmExit::pbCancel_MouseMove);
    RelayClicks(pbCloseMe, this, &frmExit::Confirmed);
    RelayClicks(pbCancel, this, &frmExit::Cancelled);
}

// The start countdown wins over a running game, so exactly one warning shows for any pair of
// flags.
void frmExit::ChooseWarning(bool startAnimRunning, bool gameRunning) {
    Image3.setVisible(startAnimRunning);
    Image2.setVisible(!startAnimRunning && gameRunning);
    Image1.setVisible(!startAnimRunning && !gameRunning);
}

void frmExit::CentreOverOwner() {
    if (!Owner())
        return;
    const QRect main = Owner()->frameGeometry();
    move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
}

void frmExit::DisableButtons() {
    pbCloseMe.setEnabled(false);
    pbCancel.setEnabled(false);
}

void frmExit::pbCloseMe_MouseMove() {
    if (pbCloseMe.Tag() != kNormal)
        return;
    LoadGifPicture(pbCloseMe, kConfirmHoverPicture);
    pbCloseMe.setTag(kHover);
}

void frmExit::pbCancel_MouseMove() {
    // Checks and sets the confirm button's tag, not its own: one tag covers both buttons, so once
    // either is hovered neither changes until Form_MouseMove clears it.
    if (pbCloseMe.Tag() != kNormal)
        return;
    LoadGifPicture(pbCancel, kCancelHoverPicture);
    pbCloseMe.setTag(kHover);
}

void frmExit::Form_MouseMove() {
    if (pbCloseMe.Tag() != kHover)
        return;
    // Both buttons go back to normal together, as the shared tag cannot tell which one was
    // hovered.
    LoadGifPicture(pbCloseMe, kConfirmPicture);
    LoadGifPicture(pbCancel, kCancelPicture);
    pbCloseMe.setTag(kNormal);
}

void frmExit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The flat fill shows wherever background_ is empty or transparent.
    painter.fillRect(rect(), kInactiveBorder);
    painter.drawPixmap(0, 0, background_);
}

void frmExit::keyPressEvent(QKeyEvent* event) {
    // Any other key goes to the owner through HandKeyTo; the window handles it itself only when
    // there is no owner or HandKeyTo returns false.
    if (event->key() == Qt::Key_Escape)
        emit Dismissed();
    else if (!Owner() || !HandKeyTo(*Owner(), *event))
        OwnedWindow::keyPressEvent(event);
}

} // namespace corvana
