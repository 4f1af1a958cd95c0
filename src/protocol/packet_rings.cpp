#include "packet_rings.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cstring>

namespace corvana {
namespace {

Q_LOGGING_CATEGORY(ringLog, "corvana.rings")

qint32 Held(qint32 readPos, qint32 writePos) {
    return (writePos - readPos + kRingSize) % kRingSize;
}

qint32 Next(qint32 index) {
    return (index + 1) % kRingSize;
}

// Packets never wrap the end (the read index and the ring's size are whole packets), so each one
// lies in one run from here.
qsizetype PacketStart(const RecvRing& ring, qint32 at) {
    Q_ASSERT(at >= 0 && HeldBytes(ring) >= (at + 1) * kPacketSize &&
             ring.RecvReadPos % kPacketSize == 0);
    return (ring.RecvReadPos + at * kPacketSize) % kRingSize;
}

} // namespace

qint32 HeldBytes(const RecvRing& ring) {
    return Held(ring.RecvReadPos, ring.RecvWritePos);
}

qint32 HeldBytes(const SendRing& ring) {
    return Held(ring.SendReadPos, ring.SendWritePos);
}

ArrivalResult StoreArrival(RecvRing& ring, QByteArrayView bytes) {
    // Byte by byte, the ring overflows on the byte that makes the write index catch up with
    // the read index; that byte is stored and nothing after it.
    const qint32 room = kRingSize - 1 - HeldBytes(ring);
    const bool overflows = bytes.size() > room;
    QByteArrayView stored = overflows ? bytes.first(room + 1) : bytes;
    while (!stored.isEmpty()) {
        const auto run = std::min<qsizetype>(stored.size(), kRingSize - ring.RecvWritePos);
        std::memcpy(ring.bytes.data() + ring.RecvWritePos, stored.data(), static_cast<size_t>(run));
        ring.RecvWritePos = static_cast<qint32>((ring.RecvWritePos + run) % kRingSize);
        stored = stored.sliced(run);
    }
    return overflows ? ArrivalResult::Overflowed : ArrivalResult::Stored;
}

GamePacket TakePacket(RecvRing& ring) {
    return TakePacketAt(ring, 0);
}

quint8 PacketTypeAt(const RecvRing& ring, qint32 at) {
    return ring.bytes[static_cast<size_t>(PacketStart(ring, at) + kTypeByte)];
}

GamePacket PacketAt(const RecvRing& ring, qint32 at) {
    GamePacket packet;
    const auto first = ring.bytes.begin() + PacketStart(ring, at);
    std::copy(first, first + kPacketSize, packet.begin());
    return packet;
}

std::optional<qint32> FirstPacketPast(const RecvRing& ring, quint8 heldType) {
    const qint32 whole = HeldBytes(ring) / kPacketSize;
    for (qint32 at = 0; at < whole; ++at) {
        if (PacketTypeAt(ring, at) != heldType)
            return at;
    }
    return std::nullopt;
}

ArrivalOrder OrderOf(const RecvRing& ring, qint32 at) {
    return at < ring.Overtaken ? ArrivalOrder::Overtaken : ArrivalOrder::InOrder;
}

GamePacket TakePacketAt(RecvRing& ring, qint32 at) {
    const auto start = [&ring](qint32 place) {
        return ring.bytes.begin() + PacketStart(ring, place);
    };
    const GamePacket packet = PacketAt(ring, at);
    for (qint32 place = at; place > 0; --place)
        std::copy(start(place - 1), start(place - 1) + kPacketSize, start(place));
    ring.RecvReadPos = (ring.RecvReadPos + kPacketSize) % kRingSize;
    ring.Overtaken = at < ring.Overtaken ? ring.Overtaken - 1 : at;
    return packet;
}

bool QueuePacket(SendRing& ring, const GamePacket& packet) {
    const qint32 room = kRingSize - 1 - HeldBytes(ring);
    if (room < kPacketSize) {
        qCWarning(ringLog) << "send ring full: dropped a packet of type" << packet[kTypeByte];
        return false;
    }
    for (const quint8 byte : packet) {
        ring.bytes[static_cast<size_t>(ring.SendWritePos)] = byte;
        ring.SendWritePos = Next(ring.SendWritePos);
    }
    return true;
}

GamePacket TakePacket(SendRing& ring) {
    Q_ASSERT(HeldBytes(ring) >= kPacketSize);
    GamePacket packet;
    for (quint8& byte : packet) {
        byte = ring.bytes[static_cast<size_t>(ring.SendReadPos)];
        ring.SendReadPos = Next(ring.SendReadPos);
    }
    return packet;
}

void EmptyRing(RecvRing& ring) {
    ring.RecvReadPos = 0;
    ring.RecvWritePos = 0;
    ring.Overtaken = 0;
}

void EmptyRing(SendRing& ring) {
    ring.SendReadPos = 0;
    ring.SendWritePos = 0;
}

// The read index and the ring's size are whole packets, so the part of a packet held is what
// the write index lies past a packet's start.
void DropPartialPacket(RecvRing& ring) {
    ring.RecvWritePos -= ring.RecvWritePos % kPacketSize;
}

} // namespace corvana
