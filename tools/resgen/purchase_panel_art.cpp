/*
 * Paints the purchase panel's board from fixed pixel positions. It draws the board first, then the
 * pack with its title, the dark count field and the hint band, each over the board. The positions
 * are constants, so they match only the 351 by 295 size of the one PurchasePanel row; desc.size
 * sets just the canvas and the board.
 */
#include "purchase_panel_art.h"

#include "art_style.h"
#include "table_art.h"

namespace corvana::resgen {
namespace {

const QColor kBoardLight(240, 208, 150);
const QColor kBoardDark(206, 154, 88);
const QColor kRim(120, 66, 20);
const QColor kField(62, 30, 8);
const QColor kFieldEdge(170, 110, 50);
const QColor kTitle(90, 40, 8);
const QColor kHintBand(120, 66, 20, 60);

// Where the minus button, the count box and the plus button stand (pixels of the panel).
const QRectF kCountField(90.5, 34.5, 180, 44);
// The hint band runs from 12 to 339 across and from 252 to 286 down, in panel pixels.
const QRectF kHintBox(12, 252, 327, 34);

// The stake item's pack, drawn large.
void DrawCigaretteIcon(QPainter& painter) {
    // A local spec with only size and look set; every other field keeps PictureSpec's defaults. It
    // asks PaintStakeItem for 40 by 43 pixels instead of the 28 by 30 of the stake item rows.
    PictureSpec pack;
    pack.size = QSize(40, 43);
    pack.look = 'n';
    painter.drawImage(QPointF(10, 8), PaintStakeItem(pack));
    painter.setPen(kTitle);
    painter.setFont(CjkFont(18));
    painter.drawText(QRectF(54, 4, 160, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("购买香烟"));
}

void DrawCountField(QPainter& painter) {
    painter.setPen(QPen(kFieldEdge, 1));
    painter.setBrush(kField);
    painter.drawRoundedRect(kCountField, 6, 6);
}

void DrawHint(QPainter& painter) {
    const QString hint = QStringLiteral("提示：只有押注香烟并赢牌的玩家才能抽奖！");
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHintBand);
    painter.drawRoundedRect(kHintBox, 5, 5);
    painter.setPen(kTitle);
    // The font is fitted to the band less 6 pixels on each side, at most 14 pixels, so the long
    // sentence shrinks rather than overflowing the band.
    painter.setFont(FittedFont(hint, kHintBox.adjusted(6, 0, -6, 0), 14, false));
    painter.drawText(kHintBox, Qt::AlignCenter, hint);
}

} // namespace

QImage PaintPurchasePanel(const PictureSpec& desc) {
    Canvas canvas(desc.size, kBoardDark);
    // The board must come first: each later step paints over it, and the translucent hint band
    // depends on the board showing through.
    DrawBoard(canvas.painter, desc.size, kBoardLight, kBoardDark, kRim, 8);
    DrawCigaretteIcon(canvas.painter);
    DrawCountField(canvas.painter);
    DrawHint(canvas.painter);
    return canvas.take();
}

} // namespace corvana::resgen
