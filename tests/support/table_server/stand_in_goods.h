#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>
#include <vector>

namespace corvana::test {

// The goods the stand-in server gives the client: a goods list after the login, then one stake
// chip fewer before each new hand, told in a goods update. The ids are the run's catalogue's,
// one of them the catalogue does not know.
class StandInGoods {
public:
    GamePacket ListPacket() const;
    // One chip spent on the coming hand, while any are left.
    GamePacket SpendChip();
    // How many of goods id the client owns.
    qint32 Count(qint32 id) const;
    // Sets the owned count of goods id (a new entry when the client had none) and tells it.
    GamePacket SetCount(qint32 id, qint32 count);

private:
    struct Owned {
        qint32 id;
        qint32 count;
    };
    std::vector<Owned> owned_{{1, 3}, {3, 25}, {7, 2}, {9, 1}, {99, 5}};
};

} // namespace corvana::test
