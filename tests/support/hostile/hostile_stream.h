#pragma once

#include "support/hostile/hostile_packets.h"

#include <QByteArray>
#include <random>
#include <vector>

namespace corvana::test {

// One write of the hostile server: its pieces go out one after another, each flushed alone.
struct HostileWrite {
    std::vector<QByteArray> pieces;
    int packets = 0; // the whole packets it carries
};

// The hostile server's seeded stream: packets of every server type of the catalogue (and now
// and then a type it lacks) from HostilePackets, and, when offered, now and then one of the
// given configuration messages whole, written in three ways: a packet per write, several
// packets joined in one write, and a packet cut into single bytes or a few pieces. The same
// seed and offer give the same writes, so a failure replays.
class HostileStream {
public:
    explicit HostileStream(unsigned seed);

    // Configuration messages that name files of the hostile server's choice; one packet in
    // kConfigOneIn is one of them from now on.
    static constexpr int kConfigOneIn = 40;
    void OfferConfigurations(std::vector<GamePacket> messages) {
        configurations_ = std::move(messages);
    }

    HostileWrite Next();
    // Packets handed out so far; the last one has index Packets() - 1.
    qint64 Packets() const { return packets_; }
    // Of them, the configuration messages handed out.
    qint64 ConfigurationMessages() const { return configurationMessages_; }

private:
    QByteArray NextPacket();
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::vector<quint8> types_;
    std::vector<GamePacket> configurations_;
    HostilePackets hostile_;
    std::mt19937 random_;
    qint64 packets_ = 0;
    qint64 configurationMessages_ = 0;
};

} // namespace corvana::test
