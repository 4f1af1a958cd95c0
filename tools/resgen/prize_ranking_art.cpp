#include "prize_ranking_art.h"

#include "art_style.h"
#include "shop/prize_sort_columns.h"

namespace corvana::resgen {
namespace {

const QColor kWoodLight(92, 60, 34);
const QColor kWoodDark(46, 28, 14);
const QColor kGoldRim(226, 186, 102);
const QColor kTitle(250, 220, 150);
const QColor kWell(30, 18, 8);
const QColor kWellEdge(150, 116, 64);
// The colour of the tournament ranking's heads.
const QColor kHead(0, 254, 255);

constexpr qreal kHeadPixels = 14;
constexpr qreal kHeadWidth = 100;

} // namespace

QImage PaintPrizeRanking(const PictureSpec& desc) {
    Canvas canvas(desc.size, kWoodDark);
    QPainter& painter = canvas.painter;
    DrawBoard(painter, desc.size, kWoodLight, kWoodDark, kGoldRim, 6);

    painter.setPen(kTitle);
    painter.setFont(CjkFont(22));
    painter.drawText(QRectF(20, 12, 300, 40), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("奖金排行"));

    // The field reaches from just above the heads to below the ninth row.
    const qreal headTop = PrizeSortRowTop(0);
    const qreal fieldTop = headTop - 12;
    const QRectF field(10.5, fieldTop + 0.5, desc.size.width() - 21,
                       desc.size.height() - fieldTop - 11);
    painter.setPen(QPen(kWellEdge, 1));
    painter.setBrush(kWell);
    painter.drawRoundedRect(field, 5, 5);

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
    const qreal rule = headTop + kHeadPixels + 5.5;
    painter.setPen(QPen(kWellEdge, 1));
    painter.drawLine(QPointF(field.left() + 8, rule), QPointF(field.right() - 8, rule));
    return canvas.take();
}

} // namespace corvana::resgen
