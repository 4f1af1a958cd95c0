/*
 * Paints the backgrounds of the sound settings and rules windows into pictures of the given size.
 * Each starts from a square fill of its panel colour and the shared rounded rim. The sound
 * settings then get a title and row names aligned to the caller's switch rows; the rules get a red
 * title bar and a paper rectangle around the text area.
 */
#include "settings/forms/settings_art.h"

#include "table/design_font.h"

#include <QPainter>

namespace corvana {
namespace {

const QColor kPanel(36, 62, 104);
const QColor kRim(150, 186, 232);
const QColor kText(236, 242, 250);
const QColor kTitleRed(168, 24, 28);
const QColor kPaper(250, 244, 228);
const QColor kRulesPanel(92, 58, 30);

// The rounded rim, drawn on a picture filled with the panel: the window is square, so its
// corners outside the rim show the panel too.
void DrawFrame(QPainter& painter, int width, int height, const QColor& fill) {
    // The antialiasing set here stays on for everything the caller draws afterwards with the same
    // painter.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(fill);
    painter.setPen(QPen(kRim, 3));
    // The rectangle is inset by half the 3-pixel pen, so the whole stroke stays inside the
    // picture.
    painter.drawRoundedRect(QRectF(1.5, 1.5, width - 3, height - 3), 8, 8);
}

} // namespace

QPixmap VosSetBackground(int width, int height, const int (&rowTops)[4], int rowHeight,
                         int labelRight) {
    QPixmap picture(width, height);
    picture.fill(kPanel);
    QPainter painter(&picture);
    DrawFrame(painter, width, height, kPanel);
    painter.setPen(kText);
    painter.setFont(DesignFont(13, true));
    painter.drawText(QRect(0, 8, width, 30), Qt::AlignCenter, QStringLiteral("游戏设置"));
    painter.setPen(QPen(kRim, 1));
    painter.drawLine(16, 42, width - 16, 42);
    const QString names[] = {QStringLiteral("背景音乐"), QStringLiteral("系统声音"),
                             QStringLiteral("功能声音"), QStringLiteral("牌桌颜色")};
    painter.setPen(kText);
    painter.setFont(DesignFont(10.5, true));
    // Each name ends at labelRight and is centred on its row; with the form's values the first row
    // spans 57 to 84.
    for (int row = 0; row < 4; ++row)
        painter.drawText(QRect(16, rowTops[row], labelRight - 16, rowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, names[row]);
    return picture;
}

QPixmap RuleBackground(int width, int height, const QRect& textArea) {
    QPixmap picture(width, height);
    picture.fill(kRulesPanel);
    QPainter painter(&picture);
    DrawFrame(painter, width, height, kRulesPanel);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTitleRed);
    painter.drawRoundedRect(QRectF(6, 6, width - 12, 30), 5, 5);
    painter.setPen(QColor(255, 236, 190));
    painter.setFont(DesignFont(13, true));
    painter.drawText(QRect(0, 6, width, 30), Qt::AlignCenter, QStringLiteral("规则"));
    painter.setPen(QPen(QColor(230, 190, 110), 1));
    painter.setBrush(kPaper);
    painter.drawRect(textArea.adjusted(-6, -6, 5, 5));
    return picture;
}

} // namespace corvana
