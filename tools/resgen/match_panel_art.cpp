#include "match_panel_art.h"

#include "art_style.h"
#include "wooden_panel_art.h"

#include <QLinearGradient>

namespace corvana::resgen {
namespace {

const QColor kPaper(246, 238, 218);
const QColor kPaperRule(222, 206, 176);

// The rows start at 55 and repeat every 65 pixels; the detail card fills the right side down to
// the countdown, the pager and the sign-up button sit below.
void DrawListPanel(QPainter& painter) {
    DrawWell(painter, QRectF(10.5, 48.5, 336, 318));
    DrawWell(painter, QRectF(350.5, 14.5, 260, 304));
    // Under the server clock, beside the list's title.
    painter.setPen(QPen(kWellEdge, 1));
    painter.drawLine(QPointF(100, 40.5), QPointF(340, 40.5));
}

// The ranking list fills the left side (its column heads are painted with the page); the own
// place, score and gap are headed on the right, over the rules text and the time left.
void DrawRankingPanel(QPainter& painter) {
    DrawHeading(painter, QRectF(20, 8, 300, 36), QStringLiteral("比赛排行"), 22);
    DrawWell(painter, QRectF(18.5, 44.5, 310, 348));
    DrawWell(painter, QRectF(344.5, 60.5, 262, 172));
    const QString headings[] = {QStringLiteral("我的名次："), QStringLiteral("我的积分："),
                                QStringLiteral("落后第一：")};
    const int tops[] = {78, 128, 183};
    for (int i = 0; i < 3; ++i)
        DrawHeading(painter, QRectF(356, tops[i], 126, 22), headings[i], 15);
    DrawWell(painter, QRectF(344.5, 240.5, 262, 104));
    painter.setPen(QPen(kWellEdge, 1));
    painter.drawLine(QPointF(350, 358.5), QPointF(600, 358.5));
}

} // namespace

QImage PaintMatchPanel(const PictureSpec& desc) {
    Canvas canvas(desc.size, kWoodDark);
    DrawWoodenBoard(canvas.painter, desc.size);
    if (desc.index == 0)
        DrawListPanel(canvas.painter);
    else
        DrawRankingPanel(canvas.painter);
    return canvas.take();
}

QImage PaintMatchCard(const PictureSpec& desc) {
    constexpr qreal kBand = 52;
    Canvas canvas(desc.size, kPaper);
    QPainter& painter = canvas.painter;
    QLinearGradient band(0, 0, 0, kBand);
    band.setColorAt(0, QColor(110, 72, 38));
    band.setColorAt(1, QColor(70, 44, 22));
    painter.fillRect(QRectF(0, 0, desc.size.width(), kBand), band);
    painter.setPen(QPen(kPaperRule, 1));
    for (qreal y = kBand + 31.5; y < desc.size.height() - 4; y += 27)
        painter.drawLine(QPointF(12, y), QPointF(desc.size.width() - 12, y));
    painter.setPen(QPen(kGoldRim, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Bounds(desc.size, 1));
    return canvas.take();
}

} // namespace corvana::resgen
