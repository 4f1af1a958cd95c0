/*
 * Receive and send rings are byte buffers indexed modulo kRingSize. Arrivals enter the receive
 * ring byte by byte and leave it a whole packet at a time. Whole packets queue into the send ring
 * and are read back out byte by byte.
 */
#include "packet_rings.h"

#include <QLoggingCategory>
#include <algorithm>

namespace corvana {
namespace {

Q_LOGGING_CATEGORY(ringLog, "corvana.rings")

qint32 Held(qint32 readPos, qint32 writePos) {
    // Adding kRingSize keeps the count nonnegative after the write index wraps: in an 8-byte ring,
    // read 6 and write 2 give (2 - 6 + 8) % 8 = 4.
    return (writePos - readPos + kRingSize) % kRingSize;
}

qint32 Next(qint32 index) {
    return (index + 1) % kRingSize;
}

} // namespace

qint32 HeldBytes(const RecvRing& ring) {
    return Held(ring.RecvReadPos, ring.RecvWritePos);
}

qint32 HeldBytes(const SendRing& ring) {
    return Held(ring.SendReadPos, ring.SendWritePos);
}

ArrivalResult StoreArrival(RecvRing& ring, QByteArrayView bytes) {
    for (const char byte : bytes) {
        ring.bytes[static_cast<size_t>(ring.RecvWritePos)] = static_cast<quint8>(byte);
        ring.RecvWritePos = Next(ring.RecvWritePos);
        // This stops at the byte that moves the write index onto the read index, and the rest of
        // this arrival is not stored.
        if (ring.RecvWritePos == ring.RecvReadPos)
            return ArrivalResult::Overflowed;
    }
    return ArrivalResult::Stored;
}

GamePacket TakePacket(RecvRing& ring) {
    Q_ASSERT(HeldBytes(ring) >= kPacketSize && ring.RecvReadPos % kPacketSize == 0);
    GamePacket packet;
    const auto first = ring.bytes.begin() + ring.RecvReadPos;
    std::copy(first, first + kPacketSize, packet.begin());
    ring.RecvReadPos = (ring.RecvReadPos + kPacketSize) % kRingSize;
    return packet;
}

bool QueuePacket(SendRing& ring, const GamePacket& packet) {
    // One byte stays free so a full ring never has equal indices, which Held would count as empty.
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
}

void EmptyRing(SendRing& ring) {
    ring.SendReadPos = 0;
    ring.SendWritePos = 0;
}

} // namespace corvana
