#pragma once

#include "state/goods_state.h"

#include <QString>

namespace corvana {

// The fee text of a definition from its fee as the file writes it (ex, "g:500;7:2"): items
// "type:amount" joined by "+", type g giving N金币 and any other type naming a goods of the
// catalogue by its numeric value (N + name; an item whose goods the catalogue lacks adds nothing).
// Reading stops at the first empty or malformed item.
QString BuildFeeText(const QString& ex, const GoodsState& goods);

} // namespace corvana
