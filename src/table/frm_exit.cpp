#include "table/frm_exit.h"

#include <QPainter>

namespace corvana {
namespace {

const QColor kBackground(74, 44, 24);
const QColor kFrame(160, 110, 60);
const QColor kWarningText(255, 255, 192);
constexpr QRect kConfirmPlace(56, 112, 67, 27);

void SetUpWarning(KitLabel& label, const QString& text, const QRect& place) {
    label.setCaption(text);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignCenter);
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    QPalette colours = label.palette();
    colours.setColor(QPalette::WindowText, kWarningText);
    label.setPalette(colours);
    label.Move(place.x(), place.y(), place.width(), place.height());
    label.hide();
}

} // namespace

frmExit::frmExit(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), Image1(*new KitLabel(this)),
      Image2(*new KitLabel(this)), Image3(*new KitLabel(this)),
      pbCloseMe(*new QPushButton(QStringLiteral("确定"), this)),
      pbCancel(*new QPushButton(QStringLiteral("取消"), this)), owner_(owner) {
    setWindowTitle(QStringLiteral("退出"));
    setFixedSize(kWidth, kHeight);
    SetUpWarning(Image3, QStringLiteral("游戏马上开始，请不要退出，退出会被托管扣分！"),
                 QRect(24, 40, 281, 70));
    SetUpWarning(Image2, QStringLiteral("游戏正在进行，逃跑会扣分！"), QRect(16, 40, 286, 44));
    SetUpWarning(Image1, QStringLiteral("您真的要退出吗？"), QRect(64, 48, 195, 36));
    pbCloseMe.setGeometry(kConfirmPlace);
    // The cancel button mirrors the confirm button about the window's middle.
    pbCancel.setGeometry(kWidth - kConfirmPlace.left() - kConfirmPlace.width(), kConfirmPlace.top(),
                         kConfirmPlace.width(), kConfirmPlace.height());
    for (QPushButton* button : {&pbCloseMe, &pbCancel})
        button->setCursor(Qt::PointingHandCursor);
    connect(&pbCloseMe, &QPushButton::clicked, this, &frmExit::Confirmed);
    connect(&pbCancel, &QPushButton::clicked, this, &frmExit::Cancelled);
}

void frmExit::ChooseWarning(bool startAnimRunning, bool gameRunning) {
    Image3.setVisible(startAnimRunning);
    Image2.setVisible(!startAnimRunning && gameRunning);
    Image1.setVisible(!startAnimRunning && !gameRunning);
}

void frmExit::CentreOverOwner() {
    if (!owner_)
        return;
    const QRect main = owner_->frameGeometry();
    move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
}

void frmExit::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kBackground);
    painter.setPen(QPen(kFrame, 3));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

} // namespace corvana
