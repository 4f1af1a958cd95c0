/*
 * Builds the chat window: a brown framed panel titled 聊天 with a list box for the chat lines and a
 * label across the title strip. It stays on top, starts hidden, and ShowAbovePrizeBar places and
 * shows it.
 */
#include "chat/forms/talk.h"

#include "table/design_font.h"
#include "table/main_form.h"
#include "table/prize_bar_place.h"

#include <QPainter>

namespace corvana {
namespace {

// The list's place; the background draws its frame just outside this rectangle.
constexpr QRect kListPlace{12, 21, 293, 134};

QPixmap TalkBackground() {
    QPixmap picture(Talk::kWidth, Talk::kHeight);
    picture.fill(QColor(92, 58, 30));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(230, 190, 110), 2));
    painter.drawRoundedRect(QRectF(1, 1, Talk::kWidth - 2, Talk::kHeight - 2), 6, 6);
    painter.setFont(DesignFont(9, true));
    painter.setPen(QColor(250, 220, 150));
    painter.drawText(QRect(14, 2, Talk::kWidth - 28, 17), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("聊天"));
    // Antialiasing is turned off so the two 1-pixel frame lines fall on whole pixels: a dark one
    // outermost and a gold one just inside it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(52, 30, 12));
    painter.drawRect(kListPlace.adjusted(-2, -2, 1, 1));
    painter.setPen(QColor(230, 190, 110));
    painter.drawRect(kListPlace.adjusted(-1, -1, 0, 0));
    return picture;
}

} // namespace

Talk::Talk(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::NoButton), Text1(*new KitListBox(this)),
      Label1(*new KitLabel(this)) {
    setWindowTitle(QStringLiteral("聊天"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setBackground(TalkBackground);

    Text1.Place({double(kListPlace.x()), double(kListPlace.y()), double(kListPlace.width()),
                 double(kListPlace.height())});
    // A wrapped line may run to 46 display columns; at this size 23 Chinese characters, or 46
    // small Latin letters, still fit beside the scroll bar.
    Text1.setFont(DesignFont(8.5));
    Text1.setFrameShape(QFrame::NoFrame);
    Text1.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette colours = Text1.palette();
    colours.setColor(QPalette::Base, QColor(kListBack));
    colours.setColor(QPalette::Text, QColor(kListText));
    Text1.setPalette(colours);

    // The label covers the title strip, 8 to 313 across and 17 high, and shows a pointing hand
    // there.
    Label1.Place({8, 0, 305, 17});
    Label1.setCursor(Qt::PointingHandCursor);
    hide();
}

// The position comes from AbovePrizeBar for the window's own size. raise brings it to the front
// even when it was already visible.
void Talk::ShowAbovePrizeBar(const MainForm& form) {
    move(AbovePrizeBar(form, size()));
    show();
    raise();
}

} // namespace corvana
