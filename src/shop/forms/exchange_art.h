#pragma once

#include <QPixmap>
#include <QSize>

namespace corvana {

// The drawn pictures of the prize-exchange window.

// The window: a wooden panel titled "翡翠兑换" with a strip along the bottom for its buttons.
QPixmap ExchangeBackground(QSize size);
// A slot's frame: a sunken square with a gold edge, behind the prize's picture.
QPixmap ExchangeSlotFrame(QSize size);

} // namespace corvana
