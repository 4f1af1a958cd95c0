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
    auto chip = std::find_if(owned_.begin(), owned_.end(),
                             [](const Owned& goods) { return goods.id == kChip; });
    chip->count = std::max(0, chip->count - 1);
    return ServerPacket(MSG_GOODS_UPDATE).Set("id", kChip).Set("count", chip->count);
}

} // namespace corvana::test
