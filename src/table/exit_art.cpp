/*
 * Draws the leave windows' pictures with QPainter. Both frames start from FramedPanel, the
 * gold-rimmed brown panel with a dark inner line. The warnings and buttons are drawn onto
 * transparent pixmaps, so only their text or shape covers what lies beneath. Text uses the design
 * face in fixed pixel sizes.
 */
#include "table/exit_art.h"

#include "table/design_font.h"
#include "table/panel_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace corvana {
namespace {

constexpr QColor kBrownLight{128, 82, 44};
constexpr QColor kBrownDark{62, 36, 18};
constexpr QColor kGold{226, 186, 102};
constexpr QColor kLightYellow{255, 255, 192};

// A brown panel with a gold rim and a darker inner line, filling the whole picture.
QPixmap FramedPanel(QSize size) {
    QPixmap art = GoldRimmedPanel(size, kBrownLight, kBrownDark);
    QPainter painter(&art);
    painter.setPen(QPen(kBrownDark, 1));
    // The half-pixel start puts the 1-pixel line on pixel centres; 6.5 in and 13 less per side
    // gives equal margins, e.g. 320 wide runs from 6.5 to 313.5.
    painter.drawRect(QRectF(6.5, 6.5, size.width() - 13, size.height() - 13));
    return art;
}

QFont WarningFont() {
    return DesignPixelFont(19, true);
}

} // namespace

QPixmap ExitFrameArt() {
    QPixmap art = FramedPanel(QSize(320, 182));
    QPainter painter(&art);
    painter.setFont(WarningFont());
    painter.setPen(kGold);
    painter.drawText(QRect(0, 8, 320, 26), Qt::AlignCenter, QStringLiteral("退 出"));
    return art;
}

QPixmap ExitWarningArt(QSize size, const QString& text) {
    QPixmap art(size);
    // Transparent fill, so only the warning's text covers the frame beneath it.
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setFont(WarningFont());
    painter.setPen(kLightYellow);
    painter.drawText(art.rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    return art;
}

QPixmap NoticeFrameArt() {
    constexpr QSize kSize(320, 180);
    QPixmap art = FramedPanel(kSize);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    // The ornament: a gold lozenge between two scrolls, over the middle of the top edge.
    const double middle = kSize.width() / 2.0;
    QPainterPath lozenge;
    // The lozenge is 28 wide and 24 tall, from y 2 to 26, centred on x 160 of the 320-wide frame.
    lozenge.moveTo(middle, 2);
    lozenge.lineTo(middle + 14, 14);
    lozenge.lineTo(middle, 26);
    lozenge.lineTo(middle - 14, 14);
    lozenge.closeSubpath();
    painter.setPen(QPen(kBrownDark, 1));
    painter.setBrush(kGold);
    painter.drawPath(lozenge);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGold, 2));
    // side mirrors each scroll: it starts 16 pixels from the middle, just clear of the lozenge's
    // 14-pixel half width, curves out to 84 and ends in a dot at 88.
    for (const int side : {-1, 1}) {
        QPainterPath scroll;
        scroll.moveTo(middle + side * 16, 14);
        scroll.cubicTo(middle + side * 40, 2, middle + side * 60, 26, middle + side * 84, 10);
        painter.drawPath(scroll);
        painter.drawEllipse(QPointF(middle + side * 88, 10), 3, 3);
    }
    return art;
}

QPixmap NoticeButtonArt(const QString& caption) {
    QPixmap art(70, 30);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, 30);
    shade.setColorAt(0, QColor(236, 196, 110));
    shade.setColorAt(1, QColor(168, 112, 40));
    painter.setPen(QPen(kBrownDark, 1));
    painter.setBrush(shade);
    // The half-pixel inset keeps the 1-pixel outline inside the 70 by 30 picture.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 69, 29), 6, 6);
    painter.setFont(DesignPixelFont(14, true));
    painter.setPen(kBrownDark);
    painter.drawText(art.rect(), Qt::AlignCenter, caption);
    return art;
}

} // namespace corvana
