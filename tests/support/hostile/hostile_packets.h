#pragma once

#include "protocol/game_packet.h"

#include <random>

namespace corvana::test {

// Server messages of a given type as a hostile or broken server might send them: fields the
// table server knows are filled with values at the edges of their ranges, seat masks outside
// 1..8, card codes that name no card and texts that are cut off or are no GBK at all; the rest
// of the packet is noise or zeros. The same seed gives the same packets, so a failure replays.
class HostilePackets {
public:
    explicit HostilePackets(unsigned seed) : random_(seed) {}

    GamePacket Next(quint8 type);

private:
    quint8 EdgeByte();
    qint64 EdgeNumber();
    void FillFields(GamePacket& packet, quint8 type);
    void FillText(GamePacket& packet, int at, int size);
    void Sprinkle(GamePacket& packet);
    bool OneIn(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_) == 0; }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_;
};

} // namespace corvana::test
