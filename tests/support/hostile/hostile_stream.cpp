#include "support/hostile/hostile_stream.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {
namespace {

// A refused login or reconnection ends the session by design, so most of them are turned into
// acceptances (their other bytes stay hostile); one in this many keeps its own result byte.
constexpr int kEndingOneIn = 200;
// One packet in this many has a type byte the catalogue does not list.
constexpr int kUnknownTypeOneIn = 20;
constexpr int kMostJoined = 6;

std::vector<quint8> ServerTypes() {
    std::vector<quint8> types;
    for (const MessageInfo& info : MessageCatalogue())
        if (info.direction == Direction::ServerToClient)
            types.push_back(info.type);
    return types;
}

bool EndsTheSession(quint8 type) {
    return type == MSG_LOGIN_REPLY || type == MSG_RECONNECT_REPLY;
}

} // namespace

HostileStream::HostileStream(unsigned seed)
    : types_(ServerTypes()), hostile_(seed), random_(seed) {}

QByteArray HostileStream::NextPacket() {
    ++packets_;
    if (!configurations_.empty() && Below(kConfigOneIn) == 0) {
        ++configurationMessages_;
        const GamePacket& chosen = configurations_[static_cast<std::size_t>(
            Below(static_cast<int>(configurations_.size())))];
        return {reinterpret_cast<const char*>(chosen.data()), kPacketSize};
    }
    quint8 type = types_[static_cast<std::size_t>(Below(static_cast<int>(types_.size())))];
    if (Below(kUnknownTypeOneIn) == 0) {
        do
            type = static_cast<quint8>(Below(256));
        while (FindMessage(type, Direction::ServerToClient));
    }
    GamePacket packet = hostile_.Next(type);
    if (EndsTheSession(type) && Below(kEndingOneIn) != 0)
        packet[static_cast<std::size_t>(FindField(type, "result")->at)] = 1;
    return {reinterpret_cast<const char*>(packet.data()), kPacketSize};
}

HostileWrite HostileStream::Next() {
    HostileWrite write;
    switch (Below(8)) {
    case 0: { // a byte per write
        const QByteArray packet = NextPacket();
        for (const char byte : packet)
            write.pieces.emplace_back(1, byte);
        write.packets = 1;
        break;
    }
    case 1: { // cut at a few places
        const QByteArray packet = NextPacket();
        const int cuts = 1 + Below(3);
        qsizetype from = 0;
        for (int cut = 0; cut < cuts && from < kPacketSize - 1; ++cut) {
            const qsizetype to = from + 1 + Below(static_cast<int>(kPacketSize - 1 - from));
            write.pieces.push_back(packet.mid(from, to - from));
            from = to;
        }
        write.pieces.push_back(packet.mid(from));
        write.packets = 1;
        break;
    }
    case 2:
    case 3: { // several joined
        write.packets = 2 + Below(kMostJoined - 1);
        QByteArray joined;
        for (int n = 0; n < write.packets; ++n)
            joined += NextPacket();
        write.pieces.push_back(joined);
        break;
    }
    default:
        write.pieces.push_back(NextPacket());
        write.packets = 1;
        break;
    }
    return write;
}

} // namespace corvana::test
