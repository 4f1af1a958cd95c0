/*
 * Paints the goods window's pictures with QPainter. The background is a gold-rimmed wooden panel
 * with its title, a sunken recess for each cell it is given, a translucent rounded detail area and
 * a recess around the detail picture. The selection frame and the exchange button are separate
 * transparent pixmaps, each sized by the caller.
 */
#include "shop/forms/goods_art.h"

#include "table/design_font.h"
#include "table/panel_art.h"

#include <QLinearGradient>
#include <QPainter>

namespace corvana {
namespace {

constexpr QColor kWoodLight{134, 86, 46};
constexpr QColor kWoodDark{70, 40, 18};
constexpr QColor kGold{226, 186, 102};
constexpr QColor kSunken{46, 26, 10};
constexpr QColor kTitle{255, 232, 170};

// A dark recess with a light lower-right edge, as if cut into the wood.
void DrawSunken(QPainter& painter, const QRect& area) {
    painter.fillRect(area, kSunken);
    painter.setPen(QColor(176, 128, 76));
    // QRect's bottom and right are the last pixels inside the rectangle, so the light and dark
    // edges lie on the area's own border pixels.
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
    painter.setPen(QColor(20, 10, 2));
    painter.drawLine(area.topLeft(), area.topRight());
    painter.drawLine(area.topLeft(), area.bottomLeft());
}

} // namespace

QPixmap GoodsBackground(QSize size, std::span<const QRect> cells, const QRect& detailPicture,
                        const QRect& detailArea) {
    QPixmap art = GoldRimmedPanel(size, kWoodLight, kWoodDark);
    QPainter painter(&art);
    painter.setFont(DesignPixelFont(16, true));
    painter.setPen(kTitle);
    painter.drawText(QRect(0, 8, size.width(), 24), Qt::AlignCenter, QStringLiteral("我的道具"));

    // A cell's frame also holds its count below the picture.
    for (const QRect& cell : cells)
        DrawSunken(painter, cell.adjusted(-3, -3, 3, 18));

    painter.setPen(QPen(kGold, 1));
    painter.setBrush(QColor(0, 0, 0, 60));
    // The half-pixel insets keep the one-pixel gold edge fully inside the detail area.
    painter.drawRoundedRect(QRectF(detailArea).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
    DrawSunken(painter, detailPicture.adjusted(-3, -3, 3, 3));
    return art;
}

QPixmap GoodsSelectionFrame(QSize size) {
    QPixmap art(size);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 214, 90), 3));
    // The 3-pixel pen is centred 1.5 pixels in, so its outer edge meets the pixmap's border and
    // nothing is clipped.
    painter.drawRoundedRect(QRectF(1.5, 1.5, size.width() - 3, size.height() - 3), 4, 4);
    return art;
}

QPixmap GoodsExchangeButton(QSize size) {
    QPixmap art(size);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(236, 170, 60));
    shade.setColorAt(1, QColor(176, 96, 20));
    painter.setBrush(shade);
    painter.setPen(QPen(kTitle, 1));
    // The half-pixel inset centres the one-pixel title-coloured edge on whole pixels over the
    // vertical gradient.
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 5, 5);
    painter.setFont(DesignPixelFont(13, true));
    painter.setPen(Qt::white);
    // The label is drawn over the whole pixmap, centred in both directions.
    painter.drawText(art.rect(), Qt::AlignCenter, QStringLiteral("兑换"));
    return art;
}

} // namespace corvana
