/*
 * Paints the membership offer panels, one per level, with the level taken from the picture's
 * position in its row. A gradient in a hue shifted by the level fills the panel. The title and a
 * bullet list of perks follow, and the list grows with the level.
 */
#include "shop_art.h"

#include "art_style.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvana::resgen {

QImage PaintMembershipPanel(const PictureSpec& desc) {
    // Row positions start at 0, so the run 591 to 596 gives levels 1 to 6.
    const int level = desc.index + 1;
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size);
    // The hue steps 50 degrees per level from 200: level 1 gives 250, and level 6 wraps (200 +
    // 300) mod 360 to 140.
    const QColor tone = QColor::fromHsv((200 + level * 50) % 360, 150, 140);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, tone.lighter(125));
    fill.setColorAt(1, tone.darker(140));
    painter.fillRect(box, fill);
    painter.setPen(QPen(tone.darker(200), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), 12, 12);

    const QString title = QStringLiteral("VIP%1 会员").arg(level);
    const QRectF titleBox(20, 14, box.width() - 40, 50);
    DrawOutlinedText(painter, titleBox, title, FittedFont(title, titleBox, 38),
                     QColor(255, 226, 90), tone.darker(260), 2);
    const QStringList perks = {
        QStringLiteral("每日赠送 %1 金币").arg(level * 1000),
        QStringLiteral("专属会员标识 V%1").arg(level),
        QStringLiteral("游戏经验加成 %1%").arg(level * 10),
        QStringLiteral("动态表情免费使用"),
        QStringLiteral("优先进入满员房间"),
    };
    painter.setPen(QPen(kSolidWhite));
    const QFont font = CjkFont(18, false);
    // Level n shows its first n + 1 perks. Level 1 shows two, and levels 4 to 6 show all five.
    for (int i = 0; i < perks.size() && i < level + 1; ++i) {
        // Perk lines are 30 pixels tall at 36-pixel steps from y 84, so the fifth line ends at y
        // 258.
        const QRectF line(38, 84 + i * 36, box.width() - 56, 30);
        painter.setBrush(QColor(255, 226, 90));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(26, line.center().y()), 5, 5);
        DrawOutlinedText(painter, line, perks[i], font, kSolidWhite, tone.darker(250), 1);
    }
    return canvas.take();
}

} // namespace corvana::resgen
