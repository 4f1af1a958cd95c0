#pragma once

#include "state/goods_state.h"

#include <QString>
#include <initializer_list>

namespace corvana::test {

struct NamedGoods {
    qint32 id;
    const char* name;
    const char* unit;
};

// A goods catalogue of these entries after the empty element 0, named as the texts show them.
inline GoodsState CatalogueOf(std::initializer_list<NamedGoods> entries) {
    GoodsState goods;
    for (const NamedGoods& named : entries) {
        GoodsEntry entry;
        entry.PId = named.id;
        entry.na = QString::fromUtf8(named.name);
        entry.un = QString::fromUtf8(named.unit);
        goods.GoodsInfo.push_back(entry);
    }
    return goods;
}

} // namespace corvana::test
