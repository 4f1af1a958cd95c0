#pragma once

#include "state/goods_state.h"

#include <QString>
#include <vector>

namespace corvana {

// The texts a definition shows, built from its fee and prize specifications. Items are a type
// and an amount joined by ":"; type "g" means coins, any other type names a goods of the
// catalogue by its numeric value, and such an item adds nothing when the catalogue lacks it.

// The fee text from ex ("g:500;7:2"): the items joined by "+", read up to the first empty or
// malformed item.
QString BuildFeeText(const QString& ex, const GoodsState& goods);

// One column of a prize table: the rank label, the prize text and the jade factor (empty when
// the rank wins no jade share).
struct PrizeColumn {
    QString Rank;
    QString Prize;
    QString Jade;
};

// The prize table from pz ("1;g:1000;1:0.5|2-3;g:500"): one column per "|"-group, in order.
// The first empty group or one without a rank or items ends the table, the later columns stay
// empty; a malformed item ends its group. Items of no amount above 0 are skipped; type 1 is a
// jade share of the prize pool.
std::vector<PrizeColumn> BuildPrizeTab(const QString& pz, const GoodsState& goods);

} // namespace corvana
