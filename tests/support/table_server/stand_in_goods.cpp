/*
 * Keeps the client's owned goods as id and count entries, in the order they first appeared.
 * ListPacket writes all of the entries, SetCount changes one entry and returns the update that
 * tells the client, and SpendChip lowers the chip count through SetCount.
 */
#include "support/table_server/stand_in_goods.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <algorithm>

namespace corvana::test {
namespace {

constexpr qint32 kChip = 3;

} // namespace

GamePacket StandInGoods::ListPacket() const {
    ServerPacket list(MSG_GOODS_LIST);
    list.Set("n", static_cast<qint64>(owned_.size()));
    for (size_t k = 0; k < owned_.size(); ++k) {
        list.Set("id", static_cast<int>(k), owned_[k].id);
        list.Set("count", static_cast<int>(k), owned_[k].count);
    }
    return list;
}

GamePacket StandInGoods::SpendChip() {
    // The count is floored at 0, so with no chips left an update with count 0 is still sent.
    return SetCount(kChip, std::max(0, Count(kChip) - 1));
}

qint32 StandInGoods::Count(qint32 id) const {
    const auto entry = std::find_if(owned_.begin(), owned_.end(),
                                    [id](const Owned& goods) { return goods.id == id; });
    // An id the client does not own reads as 0.
    return entry == owned_.end() ? 0 : entry->count;
}

GamePacket StandInGoods::SetCount(qint32 id, qint32 count) {
    auto entry = std::find_if(owned_.begin(), owned_.end(),
                              [id](const Owned& goods) { return goods.id == id; });
    // New ids go at the end, so the goods list keeps the order in which ids were first set.
    if (entry == owned_.end())
        owned_.push_back({id, count});
    else
        entry->count = count;
    return ServerPacket(MSG_GOODS_UPDATE).Set("id", id).Set("count", count);
}

} // namespace corvana::test
