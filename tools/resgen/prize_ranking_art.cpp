/*
 * Paints the prize ranking board. The sunken field and the six column heads are placed from the
 * positions the shop's sort columns report: the first row's top and each column's centre. This
 * keeps the heads over the same columns whose rows start there. Drawing order is board, title,
 * well, heads, then the rule under them.
 */
#include "prize_ranking_art.h"

#include "art_style.h"
#include "shop/prize_sort_columns.h"
#include "wooden_panel_art.h"

namespace corvana::resgen {
namespace {

// The colour of the tournament ranking's heads.
const QColor kHead(0, 254, 255);

// Pixel size of the head font, also used to size each head box, which is this height plus 4.
constexpr qreal kHeadPixels = 14;
// Each head box is centred on its column centre, so it reaches 50 pixels to either side.
constexpr qreal kHeadWidth = 100;

} // namespace

QImage PaintPrizeRanking(const PictureSpec& desc) {
    Canvas canvas(desc.size, kWoodDark);
    QPainter& painter = canvas.painter;
    DrawWoodenBoard(painter, desc.size);
    DrawHeading(painter, QRectF(20, 12, 300, 40), QStringLiteral("奖金排行"), 22);

    // The field reaches from just above the heads to below the ninth row.
    const qreal headTop = PrizeSortRowTop(0);
    // The well begins 12 pixels above the first row's top, which is the line the heads are drawn
    // from.
    const qreal fieldTop = headTop - 12;
    // The half-pixel offsets and the 21 and 11 trims leave 10.5 pixels of board on the left, right
    // and bottom: the right edge falls at width minus 10.5, and the bottom at fieldTop + 0.5 +
    // (height - fieldTop - 11), that is height minus 10.5.
    const QRectF field(10.5, fieldTop + 0.5, desc.size.width() - 21,
                       desc.size.height() - fieldTop - 11);
    DrawWell(painter, field);

    const QString heads[kPrizeSortColumns] = {QStringLiteral("时间"), QStringLiteral("奖项"),
                                              QStringLiteral("玩家"), QStringLiteral("奖金"),
                                              QStringLiteral("物品"), QStringLiteral("附加")};
    painter.setPen(kHead);
    painter.setFont(CjkFont(kHeadPixels));
    const auto centres = PrizeSortColumnCentres();
    for (int k = 0; k < kPrizeSortColumns; ++k) {
        const QRectF box(centres[static_cast<size_t>(k)] - kHeadWidth / 2, headTop, kHeadWidth,
                         kHeadPixels + 4);
        painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, heads[k]);
    }
    // The rule lies 5.5 pixels below the 14-pixel heads, on a half pixel like the well's edges,
    // and stops 8 pixels short of each side of the well.
    const qreal rule = headTop + kHeadPixels + 5.5;
    painter.setPen(QPen(kWellEdge, 1));
    painter.drawLine(QPointF(field.left() + 8, rule), QPointF(field.right() - 8, rule));
    return canvas.take();
}

} // namespace corvana::resgen
