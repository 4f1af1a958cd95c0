#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana {

// The largest count one purchase may reach.
inline constexpr qint32 kMaxPurchase = 1000;

// What the player may spend: the own coins less the room's base stake (below 0 when the coins
// do not cover it).
double AvailableAmount(quint64 coins, double roombase);

// The largest count one purchase may reach: the available amount divided by the price, rounded
// half to even (the server has the last word on the sum), when the amount is above the price;
// else 1. Always between 1 and 1000; 1 when the price is not above 0 (not offered).
qint32 max_buy_num(double available, double price);

// How far the plus button may raise the count: the same quotient unrounded, at most 1000 and
// 1 when not above 0; 1 when the price is not above 0.
double PlusButtonCap(double available, double price);

// What the count rule leaves in the count box for text: its leading number truncated toward
// zero, then at least 1 and at most maxCount; during a hand the count plus the pending order
// counts against maxCount instead, so a full order leaves 0 or less.
QString CountRuleText(const QString& text, bool inHand, qint32 pending, qint32 maxCount);

// The count read from the count box: its leading number truncated toward zero.
double WholeCount(const QString& text);

} // namespace corvana
