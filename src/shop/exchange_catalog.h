#pragma once

#include <QStringList>
#include <QtGlobal>
#include <array>

namespace corvana {

// One prize of the exchange window: its name, its price in jade and, for one prize, a further
// line under the price; and its picture (100 by 100 pixels).
struct ExchangePrize {
    QStringList texts; // name, price[, further line]
    quint16 picture = 0;
};

inline constexpr int kExchangePrizes = 20;

// The prizes the maker's site exchanges for jade, in the window's order. Built into the client:
// nothing about them comes from the server.
std::array<ExchangePrize, kExchangePrizes> ExchangeCatalogEntries();

} // namespace corvana
