/*
 * Builds the notice window: a word-wrapped text label over a painted frame picture, with two
 * picture buttons whose clicks RelayClicks turns into the ReturnToLobby and LookAtTable signals.
 * ShowNotice is the only way the window is shown: it sets the text, centres the window over the
 * owner's frame and brings it to the front. Keys go to HandKeyTo on the owner first, and only the
 * ones it does not take reach the base handler.
 */
#include "table/frm_other_exit.h"

#include "controls/kit/mouse_events.h"
#include "controls/windows/in_front.h"
#include "controls/windows/key_handover.h"
#include "table/design_font.h"
#include "table/exit_art.h"
#include "table/relay_clicks.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvana {
namespace {

const QColor kNoticeText(255, 255, 192);

// Both buttons share top 112 and a 70 by 30 size, so only their left differs. The caption is drawn
// into the button picture by NoticeButtonArt rather than set as text, and stretch makes that
// picture fill the 70 by 30 box.
void SetUpButton(ImageControl& button, double left, const QString& caption) {
    button.setStretch(true);
    button.setPicture(NoticeButtonArt(caption));
    button.Move(left, 112, 70, 30);
    button.setCursor(Qt::PointingHandCursor);
}

} // namespace

frmOtherExit::frmOtherExit(QWidget* owner)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | kInFrontFlags),
      Label1(*new KitLabel(this)), imgOK(*new ImageControl(this)),
      imgCancel(*new ImageControl(this)), owner_(owner), background_(NoticeFrameArt()) {
    setWindowTitle(QStringLiteral("退出"));
    setFixedSize(kWidth, kHeight);
    Label1.Move(32, 40, 257, 76);
    Label1.setWordWrap(true);
    // Stops the label from painting its own background over the frame picture that paintEvent
    // draws behind it.
    Label1.setAttribute(Qt::WA_TranslucentBackground);
    Label1.setFont(DesignFont(14.25));
    QPalette colours = Label1.palette();
    colours.setColor(QPalette::WindowText, kNoticeText);
    Label1.setPalette(colours);
    SetUpButton(imgOK, 48, QStringLiteral("返回大厅"));
    SetUpButton(imgCancel, 168, QStringLiteral("查看牌局"));
    RelayClicks(imgOK, this, &frmOtherExit::ReturnToLobby);
    RelayClicks(imgCancel, this, &frmOtherExit::LookAtTable);
}

void frmOtherExit::ShowNotice(const QString& text) {
    Label1.setCaption(text);
    // Without an owner the window stays where it last was. Example: an owner frame at left 100 and
    // 1024 wide gives 100 + (1024 - 319) / 2 = 452, with integer division dropping the half pixel.
    if (owner_) {
        const QRect frame = owner_->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2,
             frame.top() + (frame.height() - height()) / 2);
    }
    ShowInFront(*this);
}

void frmOtherExit::DisableButtons() {
    imgOK.setEnabled(false);
    imgCancel.setEnabled(false);
}

void frmOtherExit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The frame picture is drawn at its own size from the origin, with no scaling to kWidth by
    // kHeight.
    painter.drawPixmap(0, 0, background_);
}

void frmOtherExit::keyPressEvent(QKeyEvent* event) {
    // When there is no owner, or HandKeyTo reports the key as not taken, QWidget's default
    // handling runs instead.
    if (!owner_ || !HandKeyTo(*owner_, *event))
        QWidget::keyPressEvent(event);
}

} // namespace corvana
