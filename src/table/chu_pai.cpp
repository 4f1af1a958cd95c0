/*
 * Builds the illegal-play notice. Its picture is drawn once at construction, with the close mark.
 * A transparent label placed over exactly that mark hides the window on click, and paintEvent only
 * copies the stored picture.
 */
#include "table/chu_pai.h"

#include "controls/kit/mouse_events.h"
#include "table/table_art.h"

#include <QPainter>

namespace corvana {
namespace {

const QRect kCloseMark(136, 0, 41, 17);

} // namespace

ChuPai::ChuPai(QWidget* owner)
    : OwnedWindow(owner), Label1(*new KitLabel(this)),
      surface_(IllegalPlayNoticeArt(QSize(kWidth, kHeight), kCloseMark)) {
    setWindowTitle(QStringLiteral("出牌非法"));
    setFixedSize(kWidth, kHeight);
    Label1.Move(kCloseMark.x(), kCloseMark.y(), kCloseMark.width(), kCloseMark.height());
    Label1.setAttribute(Qt::WA_TranslucentBackground);
    Label1.setCursor(Qt::PointingHandCursor);
    Label1.show();
    connect(&Label1.Mouse(), &MouseEvents::Click, this, &QWidget::hide);
}

void ChuPai::ShowCentredOnOwner() {
    const QRect main = Owner()->frameGeometry();
    // Integer halving centres it on the owner's frame, e.g. an 800-wide frame at left 100 puts the
    // 178-wide notice at 100 + 311 = 411.
    move(main.left() + (main.width() - width()) / 2, main.top() + (main.height() - height()) / 2);
    show();
    raise();
}

void ChuPai::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, surface_);
}

} // namespace corvana
