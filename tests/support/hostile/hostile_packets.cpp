#include "support/hostile/hostile_packets.h"

#include "support/table_server/server_packets.h"

#include <array>

namespace corvana::test {
namespace {

constexpr std::array<quint8, 12> kEdgeBytes{0x00, 0x01, 0x02, 0x03, 0x07, 0x08,
                                            0x10, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
constexpr std::array<qint64, 12> kEdgeNumbers{0,
                                              1,
                                              -1,
                                              0x7F,
                                              0x80,
                                              0xFF,
                                              0x7FFF,
                                              0x8000,
                                              0x7FFFFFFF,
                                              -0x7FFFFFFF - 1,
                                              0xFFFFFFFFLL,
                                              0x7FFFFFFFFFFFFFFFLL};
// Seat masks the server never sends (one bit each for seats 1..4 is all there is), and card
// codes beyond the 108 cards and their faces.
constexpr std::array<quint8, 6> kBadSeatMasks{0, 3, 5, 16, 0x80, 0xFF};
constexpr std::array<qint64, 6> kBadCards{-1, 0, 0x0200, 0x1204, 0x7FFF, 0x00FF0100};
// Byte pairs that are no GBK character, a lead byte cut off at the end, and no terminator.
constexpr std::array<quint8, 6> kBadGbk{0x80, 0xFF, 0x81, 0x7F, 0xA1, 0xFE};

} // namespace

quint8 HostilePackets::EdgeByte() {
    return kEdgeBytes[static_cast<std::size_t>(Below(kEdgeBytes.size()))];
}

qint64 HostilePackets::EdgeNumber() {
    return kEdgeNumbers[static_cast<std::size_t>(Below(kEdgeNumbers.size()))];
}

void HostilePackets::FillText(GamePacket& packet, int at, int size) {
    const int end = std::min(at + size, kPacketSize);
    const int style = Below(3);
    for (int i = at; i < end; ++i) {
        if (style == 0) // no GBK at all, and no terminator
            packet[static_cast<std::size_t>(i)] =
                kBadGbk[static_cast<std::size_t>(Below(kBadGbk.size()))];
        else if (style == 1) // printable to the last byte, then a lead byte with no trail
            packet[static_cast<std::size_t>(i)] = i + 1 == end ? 0x81 : 'a' + (i % 26);
        else // a short text ending in a lone lead byte
            packet[static_cast<std::size_t>(i)] = i - at < 3 ? 0xB0 : 0;
    }
}

void HostilePackets::FillFields(GamePacket& packet, quint8 type) {
    for (const FieldSpec& field : ServerMessageFields(type)) {
        for (int element = 0; element < field.count; ++element) {
            const int at = ElementAt(field, element);
            if (IsTextField(field.kind)) {
                FillText(packet, at, field.size);
                continue;
            }
            qint64 value = EdgeNumber();
            if (field.kind == FieldKind::I32Le && field.count > 1 && OneIn(2))
                value = kBadCards[static_cast<std::size_t>(Below(kBadCards.size()))];
            ServerPacket builder(type);
            builder.Set(field.name, element, value);
            const GamePacket& written = builder.Packet();
            std::copy(written.begin() + at, written.begin() + at + field.size, packet.begin() + at);
        }
    }
}

void HostilePackets::Sprinkle(GamePacket& packet) {
    const int count = 1 + Below(24);
    for (int n = 0; n < count; ++n)
        packet[static_cast<std::size_t>(Below(kPacketSize))] = EdgeByte();
}

GamePacket HostilePackets::Next(quint8 type) {
    GamePacket packet{};
    switch (Below(4)) {
    case 0: // plain noise
        for (quint8& byte : packet)
            byte = static_cast<quint8>(Below(256));
        break;
    case 1: // the known fields at their edges, zeros elsewhere
        FillFields(packet, type);
        break;
    case 2: // the known fields at their edges, edge bytes sprinkled over the rest
        FillFields(packet, type);
        Sprinkle(packet);
        break;
    default: // mostly zeros: the values a server sends when it forgets a field
        Sprinkle(packet);
        break;
    }
    packet[kTypeByte] = type;
    packet[kSeatMaskByte] = OneIn(2) ? kBadSeatMasks[static_cast<std::size_t>(Below(6))]
                                     : static_cast<quint8>(1u << Below(4));
    return packet;
}

} // namespace corvana::test
