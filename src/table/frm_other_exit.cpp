#include "frm_other_exit.h"

namespace corvana {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 150;

} // namespace

frmOtherExit::frmOtherExit(QWidget* owner)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool | Qt::WindowStaysOnTopHint),
      Label1(*new KitLabel(this)), owner_(owner), confirm_(QStringLiteral("确定"), this),
      cancel_(QStringLiteral("取消"), this) {
    resize(kWidth, kHeight);
    Label1.setWordWrap(true);
    Label1.Place({16, 16, kWidth - 32.0, 80});
    confirm_.setGeometry(70, 105, 80, 28);
    cancel_.setGeometry(170, 105, 80, 28);
    connect(&confirm_, &QPushButton::clicked, this, &frmOtherExit::Confirmed);
    connect(&cancel_, &QPushButton::clicked, this, &frmOtherExit::Cancelled);
}

void frmOtherExit::ShowNotice(const QString& text) {
    Label1.setCaption(text);
    if (owner_) {
        const QRect frame = owner_->frameGeometry();
        move(frame.left() + (frame.width() - width()) / 2,
             frame.top() + (frame.height() - height()) / 2);
    }
    show();
    raise();
}

} // namespace corvana
