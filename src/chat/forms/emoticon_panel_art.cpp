/*
 * Paints the emoticon picker's background into a pixmap of the requested size. It fills it brown,
 * lays a darker title bar 38 pixels high with the title at its left, and draws a gold frame and a
 * rule under the bar. Behind every given cell it adds a paper-coloured box with a gold border.
 */
#include "chat/forms/emoticon_panel_art.h"

#include "table/design_font.h"

#include <QPainter>

namespace corvana {
namespace {

constexpr int kTitleBarHeight = 38;
const QColor kBrown(92, 58, 30);
const QColor kTitleBrown(64, 38, 18);
const QColor kGold(230, 190, 110);
const QColor kCellPaper(250, 242, 222);

} // namespace

QPixmap EmoticonPanelArt(QSize size, const QString& title, std::span<const QRect> cells) {
    QPixmap picture(size);
    picture.fill(kBrown);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, size.width(), kTitleBarHeight), kTitleBrown);
    painter.setPen(QPen(kGold, 3));
    // The 3-pixel pen is centred on the rectangle's edge, so starting at 1.5 and shrinking by 3
    // keeps the whole stroke inside the pixmap.
    painter.drawRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3));
    painter.setPen(QPen(kGold, 1));
    painter.drawLine(3, kTitleBarHeight, size.width() - 4, kTitleBarHeight);
    painter.setFont(DesignFont(10, true));
    painter.setPen(QColor(kEmoticonPanelTitleText));
    painter.drawText(QRect(12, 0, size.width() - 12, kTitleBarHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, title);
    for (const QRect& cell : cells) {
        // Each box reaches 3 pixels past its cell on every side, so a 70 by 72 cell sits on a 76
        // by 78 box with a visible border around the animation.
        const QRect framed = cell.adjusted(-3, -3, 3, 3);
        painter.fillRect(framed, kCellPaper);
        painter.setPen(QPen(kGold, 2));
        painter.drawRect(framed);
    }
    return picture;
}

} // namespace corvana
