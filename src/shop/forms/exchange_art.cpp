/*
 * Paints the exchange window's art at run time. The background starts from the shared gold-rimmed
 * panel and adds the title, a gold rule under it and a translucent strip for the bottom row. The
 * slot frame is a separate transparent pixmap holding a filled, gold-edged rounded square.
 */
#include "shop/forms/exchange_art.h"

#include "table/design_font.h"
#include "table/panel_art.h"

#include <QPainter>

namespace corvana {
namespace {

constexpr QColor kWoodLight{120, 78, 40};
constexpr QColor kWoodDark{62, 36, 16};
constexpr QColor kGold{226, 186, 102};
constexpr QColor kTitle{255, 232, 170};
constexpr int kStripTop = 366;

} // namespace

QPixmap ExchangeBackground(QSize size) {
    QPixmap art = GoldRimmedPanel(size, kWoodLight, kWoodDark);
    QPainter painter(&art);
    painter.setFont(DesignPixelFont(18, true));
    painter.setPen(kTitle);
    painter.drawText(QRect(0, 14, size.width(), 28), Qt::AlignCenter, QStringLiteral("翡翠兑换"));
    painter.setPen(QPen(kGold, 1));
    painter.drawLine(24, 52, size.width() - 24, 52);
    painter.setBrush(QColor(0, 0, 0, 70));
    // The half-pixel offsets centre the one-pixel gold pen on whole pixels. At the form's
    // 520-pixel width, the strip is 520 - 33 = 487 pixels wide and 64 high.
    painter.drawRoundedRect(QRectF(16.5, kStripTop + 0.5, size.width() - 33, 64), 6, 6);
    return art;
}

QPixmap ExchangeSlotFrame(QSize size) {
    QPixmap art(size);
    art.fill(Qt::transparent);
    QPainter painter(&art);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 22, 8));
    painter.setPen(QPen(kGold, 2));
    // The one-pixel inset keeps the 2-pixel pen inside the pixmap.
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 6, 6);
    return art;
}

} // namespace corvana
