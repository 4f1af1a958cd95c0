#include "shop_art.h"

#include "art_style.h"

#include <QPainter>
#include <cmath>

namespace corvana::resgen {
namespace {

enum class Prize { Coins, Jade, Gift, Cup, Phone };

struct PrizeLook {
    Prize kind;
    const char* name;
};

// Twenty catalogue items: five kinds, four grades each.
constexpr PrizeLook kPrizes[] = {
    {Prize::Coins, "1千金币"},  {Prize::Coins, "5千金币"},   {Prize::Coins, "1万金币"},
    {Prize::Coins, "5万金币"},  {Prize::Jade, "玉石10"},     {Prize::Jade, "玉石50"},
    {Prize::Jade, "玉石100"},   {Prize::Jade, "玉石500"},    {Prize::Gift, "小礼盒"},
    {Prize::Gift, "中礼盒"},    {Prize::Gift, "大礼盒"},     {Prize::Gift, "豪华礼盒"},
    {Prize::Cup, "铜杯"},       {Prize::Cup, "银杯"},        {Prize::Cup, "金杯"},
    {Prize::Cup, "钻石杯"},     {Prize::Phone, "话费10元"},  {Prize::Phone, "话费30元"},
    {Prize::Phone, "话费50元"}, {Prize::Phone, "话费100元"},
};

void DrawCoins(QPainter& painter, const QRectF& box, int grade) {
    painter.setPen(QPen(QColor(140, 90, 0), 1.2));
    painter.setBrush(QColor(250, 200, 50));
    const int coins = 2 + grade * 2;
    for (int i = 0; i < coins; ++i) {
        const qreal y = box.bottom() - box.height() * 0.25 - i * box.height() * 0.08;
        painter.drawEllipse(
            QRectF(box.left() + box.width() * 0.15, y, box.width() * 0.7, box.height() * 0.22));
    }
}

void DrawJade(QPainter& painter, const QRectF& box, int grade) {
    const QColor jade = QColor::fromHsv(150, 140 + grade * 25, 200);
    painter.setPen(QPen(jade.darker(180), 1.5));
    painter.setBrush(jade);
    QPainterPath ring;
    ring.addEllipse(box.adjusted(box.width() * 0.12, box.height() * 0.12, -box.width() * 0.12,
                                 -box.height() * 0.12));
    ring.addEllipse(box.adjusted(box.width() * 0.36, box.height() * 0.36, -box.width() * 0.36,
                                 -box.height() * 0.36));
    painter.drawPath(ring);
}

void DrawGift(QPainter& painter, const QRectF& box, int grade) {
    const QColor paper = QColor::fromHsv(330 - grade * 30, 170, 230);
    const QRectF body = box.adjusted(box.width() * 0.15, box.height() * 0.35, -box.width() * 0.15,
                                     -box.height() * 0.05);
    painter.setPen(QPen(paper.darker(170), 1.2));
    painter.setBrush(paper);
    painter.drawRect(body);
    painter.drawRect(QRectF(body.left() - 3, body.top() - box.height() * 0.12, body.width() + 6,
                            box.height() * 0.14));
    painter.setBrush(QColor(250, 210, 60));
    painter.drawRect(QRectF(body.center().x() - 4, body.top() - box.height() * 0.12, 8,
                            body.height() + box.height() * 0.12));
    painter.drawEllipse(QRectF(body.center().x() - 14, body.top() - box.height() * 0.3, 13, 12));
    painter.drawEllipse(QRectF(body.center().x() + 1, body.top() - box.height() * 0.3, 13, 12));
}

void DrawCup(QPainter& painter, const QRectF& box, int grade) {
    static const QColor kCups[] = {QColor(200, 120, 60), QColor(200, 206, 220),
                                   QColor(250, 200, 50), QColor(150, 220, 250)};
    const QColor metal = kCups[grade];
    painter.setPen(QPen(metal.darker(200), 1.2));
    painter.setBrush(metal);
    QPainterPath cup;
    cup.moveTo(box.left() + box.width() * 0.2, box.top() + box.height() * 0.1);
    cup.lineTo(box.right() - box.width() * 0.2, box.top() + box.height() * 0.1);
    cup.quadTo(box.right() - box.width() * 0.2, box.center().y() + box.height() * 0.1,
               box.center().x(), box.center().y() + box.height() * 0.12);
    cup.quadTo(box.left() + box.width() * 0.2, box.center().y() + box.height() * 0.1,
               box.left() + box.width() * 0.2, box.top() + box.height() * 0.1);
    painter.drawPath(cup);
    painter.drawRect(
        QRectF(box.center().x() - 4, box.center().y() + box.height() * 0.1, 8, box.height() * 0.2));
    painter.drawRect(QRectF(box.left() + box.width() * 0.3, box.bottom() - box.height() * 0.15,
                            box.width() * 0.4, box.height() * 0.12));
}

void DrawPhone(QPainter& painter, const QRectF& box, int grade) {
    const QRectF body(box.center().x() - box.width() * 0.22, box.top() + box.height() * 0.05,
                      box.width() * 0.44, box.height() * 0.9);
    painter.setPen(QPen(QColor(30, 30, 40), 1.5));
    painter.setBrush(QColor(50, 54, 70));
    painter.drawRoundedRect(body, 5, 5);
    painter.setBrush(QColor::fromHsv(200 + grade * 20, 120, 240));
    painter.drawRect(body.adjusted(3, 7, -3, -10));
}

} // namespace

QImage PaintPrizeItem(const PictureSpec& desc) {
    const PrizeLook& prize = kPrizes[desc.index % 20];
    const int grade = desc.index % 4;
    Canvas canvas(desc.size, QColor(250, 244, 228));
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size);
    painter.setPen(QPen(QColor(200, 170, 110), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), 8, 8);
    const QRectF art = box.adjusted(18, 8, -18, -32);
    switch (prize.kind) {
    case Prize::Coins:
        DrawCoins(painter, art, grade);
        break;
    case Prize::Jade:
        DrawJade(painter, art, grade);
        break;
    case Prize::Gift:
        DrawGift(painter, art, grade);
        break;
    case Prize::Cup:
        DrawCup(painter, art, grade);
        break;
    case Prize::Phone:
        DrawPhone(painter, art, grade);
        break;
    }
    const QString name = QString::fromUtf8(prize.name);
    const QRectF caption(6, box.height() - 28, box.width() - 12, 22);
    DrawOutlinedText(painter, caption, name, FittedFont(name, caption, 16), QColor(110, 60, 10),
                     QColor(), 0);
    return canvas.take();
}

QImage PaintMembershipPanel(const PictureSpec& desc) {
    const int level = desc.index + 1;
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size);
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
    for (int i = 0; i < perks.size() && i < level + 1; ++i) {
        const QRectF line(38, 84 + i * 36, box.width() - 56, 30);
        painter.setBrush(QColor(255, 226, 90));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(26, line.center().y()), 5, 5);
        DrawOutlinedText(painter, line, perks[i], font, kSolidWhite, tone.darker(250), 1);
    }
    return canvas.take();
}

} // namespace corvana::resgen
