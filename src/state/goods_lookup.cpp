/*
 * Finds goods catalogue entries by id, skipping the empty record at index 0.
 */
#include "state/goods_lookup.h"

#include "platform/leading_number.h"

#include <cmath>
#include <limits>

namespace corvana {

// Index 0 is skipped because it is the empty record. The scan is linear, and with duplicate ids
// the first match wins.
qint16 GoodsIndexOf(const GoodsState& goods, qint32 id) {
    for (size_t k = 1; k < goods.GoodsInfo.size(); ++k) {
        if (goods.GoodsInfo[k].PId == id)
            return static_cast<qint16>(k);
    }
    return 0;
}

const GoodsEntry* GoodsOfType(const GoodsState& goods, const QString& type) {
    const double id = LeadingNumber(type);
    // A value with a fraction, or one outside qint32, gives null before any lookup.
    if (id != std::trunc(id) || id < std::numeric_limits<qint32>::min() ||
        id > std::numeric_limits<qint32>::max())
        return nullptr;
    const qint16 index = GoodsIndexOf(goods, static_cast<qint32>(id));
    return index == 0 ? nullptr : &goods.GoodsInfo[static_cast<size_t>(index)];
}

} // namespace corvana
