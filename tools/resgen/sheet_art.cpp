/*
 * Paints the sprite sheets. Each multi-cell painter divides desc.size into equal cells, one frame
 * per cell, and draws every cell in turn onto one canvas. The digit sheet stacks ten cells
 * vertically and the prize banner three. The jade finish lays sixteen square cells in a four by
 * four grid, over which a jade ring grows and the award's words fade in. The jade frame is a
 * single picture, a plate with its label.
 */
#include "sheet_art.h"

#include "art_style.h"

#include <QPainter>
#include <cmath>

namespace corvana::resgen {
namespace {

const QColor kJade(40, 170, 120);

// Builds an eight-vertex star around the given point and fills it without an outline.
void DrawSparkle(QPainter& painter, const QPointF& at, qreal size, const QColor& colour) {
    QPainterPath star;
    for (int i = 0; i < 8; ++i) {
        // Even vertices take the full size and odd ones a quarter, at 45 degree steps, so the four
        // long points lie at 0, 90, 180 and 270 degrees.
        const qreal r = i % 2 == 0 ? size : size * 0.25;
        const qreal angle = i * M_PI / 4;
        const QPointF p(at.x() + r * std::cos(angle), at.y() + r * std::sin(angle));
        i == 0 ? star.moveTo(p) : star.lineTo(p);
    }
    star.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
}

} // namespace

QImage PaintDigitSheet(const PictureSpec& desc) {
    const bool jade = desc.art == Art::JadeDigits;
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    // Id 801 is 530 pixels tall, so each digit gets 53 pixels; id 804, 290 tall, gets 29 pixels.
    const qreal cellHeight = desc.size.height() / 10.0;
    const QColor fill = jade ? QColor(150, 250, 190) : QColor(255, 218, 60);
    const QColor outline = jade ? QColor(10, 70, 40) : QColor(130, 50, 0);
    for (int digit = 0; digit < 10; ++digit) {
        const QRectF cell(0, digit * cellHeight, desc.size.width(), cellHeight);
        // Insets of 12 percent of the width and 10 percent of the height. On the 38 by 53 cell
        // that leaves about 29 by 42 pixels for the digit.
        const QRectF textBox = cell.adjusted(cell.width() * 0.12, cell.height() * 0.1,
                                             -cell.width() * 0.12, -cell.height() * 0.1);
        const QString text = QString::number(digit);
        // The outline is a twentieth of the cell height with a floor of 1. That gives 2.65 pixels
        // for 53-pixel cells and 1.45 for 29-pixel ones.
        DrawOutlinedText(painter, textBox, text, FittedFont(text, textBox, cell.height()), fill,
                         outline, std::max(1.0, cell.height() / 20));
    }
    return canvas.take();
}

QImage PaintPrizeBanner(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    // The 345-pixel sheet gives three frames of 115 pixels each.
    const qreal cellHeight = desc.size.height() / 3.0;
    const QString text = QStringLiteral("奖金");
    for (int frame = 0; frame < 3; ++frame) {
        const QRectF cell(0, frame * cellHeight, desc.size.width(), cellHeight);
        // On the 603-wide sheet the ribbon spans 30 to 573 across and 18 to 97 down within each
        // cell.
        const QRectF ribbon = cell.adjusted(30, 18, -30, -18);
        QLinearGradient fill(ribbon.topLeft(), ribbon.bottomLeft());
        fill.setColorAt(0, QColor(236, 60, 40));
        fill.setColorAt(1, QColor(150, 16, 16));
        painter.setPen(QPen(QColor(255, 210, 80), 3));
        painter.setBrush(fill);
        QPainterPath shape;
        // The outline starts 24 pixels beyond the ribbon's ends and cuts back to 6 pixels beyond
        // them at mid-height. This gives forked tails behind the rounded ribbon drawn next.
        shape.moveTo(ribbon.left() - 24, ribbon.top() + 10);
        shape.lineTo(ribbon.right() + 24, ribbon.top() + 10);
        shape.lineTo(ribbon.right() + 6, ribbon.center().y());
        shape.lineTo(ribbon.right() + 24, ribbon.bottom() - 10);
        shape.lineTo(ribbon.left() - 24, ribbon.bottom() - 10);
        shape.lineTo(ribbon.left() - 6, ribbon.center().y());
        shape.closeSubpath();
        painter.drawPath(shape);
        painter.drawRoundedRect(ribbon, 14, 14);
        // The table puts the amount's eleven digit cells from 140 to 578 pixels, 35 to 88
        // below the top: the words stand left of them, the cells on a dark window.
        const QRectF digits(cell.left() + 136, cell.top() + 31, 446, 61);
        painter.setPen(QPen(QColor(255, 210, 80), 2));
        painter.setBrush(QColor(60, 8, 8));
        painter.drawRoundedRect(digits, 8, 8);
        // With the ribbon starting at 30, the word box runs from 34 to 130, stopping 6 pixels
        // short of the window.
        const QRectF textBox(ribbon.left() + 4, ribbon.top() + 8,
                             digits.left() - ribbon.left() - 10, ribbon.height() - 16);
        DrawOutlinedText(painter, textBox, text, FittedFont(text, textBox, 56),
                         QColor(255, 230, 100).lighter(100 + frame * 8), QColor(100, 20, 0), 2.5);
        // The sparkles move from frame to frame.
        for (int i = 0; i < 6; ++i) {
            // Each sparkle steps 41 pixels right and 23 down per frame, wrapping inside the cell
            // margins. Sparkle 1 sits at x 137 in frame 0 and at x 178 in frame 1.
            const qreal x =
                cell.left() + 40 + std::fmod(i * 97.0 + frame * 41.0, cell.width() - 80);
            const qreal y =
                cell.top() + 10 + std::fmod(i * 37.0 + frame * 23.0, cell.height() - 20);
            // The sparkle sizes cycle through 6, 10 and 14 and shift by one step each frame.
            DrawSparkle(painter, QPointF(x, y), 6 + (i + frame) % 3 * 4, QColor(255, 250, 200));
        }
    }
    return canvas.take();
}

QImage PaintJadeFinish(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const int columns = 4;
    // The 1400-pixel sheet gives cells of 350 pixels.
    const qreal cell = desc.size.width() / static_cast<qreal>(columns);
    const int frames = columns * columns;
    const QString text = QStringLiteral("任务完成");
    // The table lays the award's frame over the lower kJadeFrameOverlap pixels of each cell.
    const qreal open = cell - kJadeFrameOverlap;
    for (int frame = 0; frame < frames; ++frame) {
        // The frame's progress runs from 0 in the first frame to 1 in the sixteenth.
        const qreal t = frame / static_cast<qreal>(frames - 1);
        const QRectF box((frame % columns) * cell, (frame / columns) * cell, cell, cell);
        // No ray reaches a neighbouring cell.
        painter.setClipRect(box);
        // The ring's centre sits 120 pixels below the cell's top, 40 percent of the visible part.
        const QPointF centre(box.center().x(), box.top() + open * 0.4);
        // Growth reaches 1 once t is about 0.455, so from frame 7 on (t = 7/15) the ring stays at
        // full size.
        const qreal grow = std::min(1.0, t * 2.2);
        // The radius grows from 24.3 pixels in frame 0 to 81 pixels at full growth.
        const qreal radius = open * 0.27 * (0.3 + 0.7 * grow);
        // save and restore keep the translation and rotation to the rays. The ring's gradient and
        // the words are then placed in untransformed cell coordinates.
        painter.save();
        painter.translate(centre);
        painter.rotate(t * 90);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 240, 150, static_cast<int>(140 * grow)));
        // Twelve narrow triangles, each 30 degrees round from the last. They reach up to 1.55
        // radii, about 126 pixels when fully grown, and their alpha rises with growth up to 140.
        for (int ray = 0; ray < 12; ++ray) {
            painter.rotate(30);
            QPolygonF beam;
            beam << QPointF(-radius * 0.12, 0) << QPointF(radius * 0.12, 0)
                 << QPointF(0, -radius * (1.25 + 0.3 * grow));
            painter.drawPolygon(beam);
        }
        painter.restore();
        QRadialGradient stone(centre, radius);
        stone.setColorAt(0, kJade.lighter(170));
        stone.setColorAt(1, kJade.darker(130));
        painter.setPen(QPen(kJade.darker(220), 3));
        painter.setBrush(stone);
        QPainterPath disc;
        disc.addEllipse(centre, radius, radius);
        // With QPainterPath's default odd-even fill, the second, smaller circle punches a hole in
        // the first, giving a ring.
        disc.addEllipse(centre, radius * 0.32, radius * 0.32);
        painter.drawPath(disc);
        // The words appear only in the last eight frames, 8 to 15.
        if (frame >= frames / 2) {
            // The fade rises from 1/8 in frame 8 to 1 in frame 15.
            const qreal fade = (frame - frames / 2 + 1) / static_cast<qreal>(frames / 2);
            // The word box runs from 234 to 288 pixels below the cell's top, inside the 300 pixels
            // left uncovered, and spans 294 pixels across.
            const QRectF textBox(centre.x() - cell * 0.42, box.top() + open * 0.78, cell * 0.84,
                                 open * 0.18);
            QColor fill = kJadeWords;
            fill.setAlphaF(fade);
            QColor outline(60, 30, 0);
            outline.setAlphaF(fade);
            DrawOutlinedText(painter, textBox, text, FittedFont(text, textBox, 48), fill, outline,
                             2.5);
        }
    }
    // Clipping was narrowed per cell in the loop and is switched off before the canvas is taken.
    painter.setClipping(false);
    return canvas.take();
}

QImage PaintJadeFrame(const PictureSpec& desc) {
    Canvas canvas(desc.size);
    QPainter& painter = canvas.painter;
    const QRectF box = Bounds(desc.size, 3);
    painter.setPen(QPen(kJade.darker(160), 6));
    painter.setBrush(QColor(10, 40, 30));
    painter.drawRoundedRect(box, 18, 18);
    painter.setPen(QPen(kJade.lighter(150), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(5, 5, -5, -5), 14, 14);
    // The label box is 84 pixels wide at the plate's left, inset 12 pixels top and bottom.
    const QRectF label(box.left() + 14, box.top() + 12, 84, box.height() - 24);
    DrawOutlinedText(painter, label, QStringLiteral("翡翠"),
                     FittedFont(QStringLiteral("翡翠"), label, 44), QColor(170, 255, 210),
                     QColor(10, 60, 40), 2);
    return canvas.take();
}

} // namespace corvana::resgen
