#pragma once

#include <QPixmap>
#include <QRect>
#include <span>

namespace corvana {

// The drawn pictures of the goods window.

// The window: a wooden panel titled "我的道具", a sunken frame for each cell, a framed detail
// area holding the picture spot and the description, and a strip for the page buttons.
QPixmap GoodsBackground(QSize size, std::span<const QRect> cells, const QRect& detailPicture,
                        const QRect& detailArea);
// The gold frame laid around the selected cell, transparent inside.
QPixmap GoodsSelectionFrame(QSize size);
// The button "兑换" that leads to the exchange page.
QPixmap GoodsExchangeButton(QSize size);

} // namespace corvana
