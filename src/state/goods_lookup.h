#pragma once

#include "state/goods_state.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// The catalogue index of goods id: the first entry with that id, 0 when there is none.
qint16 GoodsIndexOf(const GoodsState& goods, qint32 id);

// The catalogue entry a fee or prize item's type names by its numeric value ("7", "07"), or
// null when the value is no whole id or the catalogue lacks it.
const GoodsEntry* GoodsOfType(const GoodsState& goods, const QString& type);

} // namespace corvana
