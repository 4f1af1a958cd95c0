/*
 * Paints the stake information panel as a parchment board: a radial paper gradient with seeded
 * stains and a double ink frame, then an outlined title above a ruled line, then five numbered
 * rules, each beside a red seal. DrawBoard has to run first, because the stains and the frame are
 * drawn over its gradient and every later element is drawn over them. The rules sit on fixed
 * 72-pixel rows starting at y=104, so the picture must be tall enough to hold all five.
 */
#include "stake_information_art.h"

#include "art_style.h"

#include <QRadialGradient>
#include <QRandomGenerator>

namespace corvana::resgen {
namespace {

const QColor kParchment(240, 222, 180);
const QColor kParchmentEdge(196, 160, 104);
const QColor kInk(72, 40, 18);
const QColor kSeal(160, 34, 24);

// Fibres and stains of old paper, the same on every run.
void AgePaper(QPainter& painter, const QSize& size) {
    // A fixed seed gives the same stains on every run, so the generated picture stays
    // byte-for-byte the same between builds.
    QRandomGenerator noise(1107);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        const QPointF at(noise.bounded(size.width()), noise.bounded(size.height()));
        const qreal radius = 2 + noise.bounded(14);
        painter.setBrush(QColor(150, 110, 60, 6 + noise.bounded(10)));
        painter.drawEllipse(at, radius, radius * 0.6);
    }
}

void DrawBoard(QPainter& painter, const QSize& size) {
    const QRectF box = Bounds(size);
    // The paper reaches its edge colour 0.72 of the width away from the centre, so the lighter
    // centre fades into the darker rim.
    QRadialGradient paper(box.center(), box.width() * 0.72);
    paper.setColorAt(0, kParchment.lighter(106));
    paper.setColorAt(0.7, kParchment);
    paper.setColorAt(1, kParchmentEdge);
    painter.fillRect(box, paper);
    AgePaper(painter, size);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kInk, 3));
    // The two frames are inset 6 and 12 pixels, giving a thick outer line and a thin inner line
    // with a gap between them.
    painter.drawRect(box.adjusted(6, 6, -6, -6));
    painter.setPen(QPen(kInk, 1));
    painter.drawRect(box.adjusted(12, 12, -12, -12));
}

// A round seal with the rule's number beside each line.
void DrawRule(QPainter& painter, const QRectF& line, int number, const QString& text) {
    // The seal is centred 13 right and 14 down from the row's corner with radius 12, so it spans x
    // 1..25 of the row. The rule text starts at 34, which leaves a gap after the seal.
    const QPointF seal(line.left() + 13, line.top() + 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSeal);
    painter.drawEllipse(seal, 12, 12);
    painter.setPen(kSolidWhite);
    painter.setFont(CjkFont(15, true));
    painter.drawText(QRectF(seal.x() - 12, seal.y() - 12, 24, 24), Qt::AlignCenter,
                     QString::number(number));
    painter.setPen(kInk);
    painter.setFont(CjkFont(17, false));
    painter.drawText(line.adjusted(34, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     text);
}

} // namespace

QImage PaintStakeInformation(const PictureSpec& desc) {
    Canvas canvas(desc.size, kParchmentEdge);
    QPainter& painter = canvas.painter;
    DrawBoard(painter, desc.size);

    const QString title = QStringLiteral("押注抽奖说明");
    const QRectF titleBox(60, 26, desc.size.width() - 120, 48);
    DrawOutlinedText(painter, titleBox, title, FittedFont(title, titleBox, 34), QColor(120, 52, 20),
                     kParchment.lighter(110), 2);
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(QPointF(60, 84), QPointF(desc.size.width() - 60, 84));

    const QStringList rules = {
        QStringLiteral("每局默认押注 1 支香烟，您可以自行修改，修改从下一局开始生效。"),
        QStringLiteral("最小的房间每局最多押注 99 支香烟，其他房间每局最多押注 499 支。"),
        QStringLiteral("押注后赢得本局，即可抽奖，抽奖次数与押注的香烟数相同。"),
        QStringLiteral("抽奖可得金币和翡翠，最高奖为一百万翡翠。"),
        QStringLiteral("每支香烟在南方值 200 金币，在北方值 300 金币。"),
    };
    constexpr qreal kFirstLine = 104;
    constexpr qreal kLineStep = 72;
    for (int i = 0; i < rules.size(); ++i) {
        // Row i starts at 104 + 72·i and is 64 high, leaving 8 pixels between rows; for example,
        // the fifth rule (i=4) spans 392..456. The row is inset 34 pixels on each side.
        const QRectF line(34, kFirstLine + i * kLineStep, desc.size.width() - 68, kLineStep - 8);
        DrawRule(painter, line, i + 1, rules[i]);
    }
    return canvas.take();
}

} // namespace corvana::resgen
