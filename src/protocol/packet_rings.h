#pragma once

#include "protocol/game_packet.h"

#include <QByteArrayView>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace corvana {

// Both rings hold exactly 512 packets. Indexes run from 0 to kRingSize - 1 and a ring is
// empty when its two indexes are equal, so it holds at most kRingSize - 1 bytes.
inline constexpr qint32 kRingSize = 0x22000;
static_assert(kRingSize % kPacketSize == 0);

// What arrives from the server, waiting for the pump. The read index only moves by whole
// packets from 0, and the size is a whole number of packets, so a packet never wraps.
struct RecvRing {
    std::vector<quint8> bytes = std::vector<quint8>(kRingSize);
    qint32 RecvReadPos = 0;
    qint32 RecvWritePos = 0;
    // The packets at the head that a packet behind them was taken before.
    qint32 Overtaken = 0;
};

// Packets waiting to leave. Indexes move byte by byte, so a packet may wrap the end.
struct SendRing {
    std::vector<quint8> bytes = std::vector<quint8>(kRingSize);
    qint32 SendReadPos = 0;
    qint32 SendWritePos = 0;
};

qint32 HeldBytes(const RecvRing& ring);
qint32 HeldBytes(const SendRing& ring);

enum class ArrivalResult { Stored, Overflowed };

// Appends bytes one at a time. When the write index catches up with the read index the ring
// has overflowed: storing stops there and the caller ends the program.
ArrivalResult StoreArrival(RecvRing& ring, QByteArrayView bytes);

// Cuts the next whole packet out of the ring. Needs HeldBytes(ring) >= kPacketSize.
GamePacket TakePacket(RecvRing& ring);

// The message type of the whole packet lying at packets from the read index. Needs
// HeldBytes(ring) >= (at + 1) * kPacketSize.
quint8 PacketTypeAt(const RecvRing& ring, qint32 at);

// A copy of the whole packet lying at packets from the read index, which stays in the ring.
GamePacket PacketAt(const RecvRing& ring, qint32 at);

// Where the first whole packet whose type is not heldType lies, counted in packets from the
// read index; nothing when every whole packet held is of that type.
std::optional<qint32> FirstPacketPast(const RecvRing& ring, quint8 heldType);

// Whether a packet leaves the ring in the order it arrived in, or after a packet that arrived
// behind it.
enum class ArrivalOrder { InOrder, Overtaken };

// How the whole packet lying at packets from the read index leaves the ring when it is taken
// next.
ArrivalOrder OrderOf(const RecvRing& ring, qint32 at);

// Cuts out the whole packet lying at packets from the read index. The packets before it move up
// one place, keeping their order, so the read index stays at the first of them; they are
// overtaken.
GamePacket TakePacketAt(RecvRing& ring, qint32 at);

// Queues one packet. A packet that would overwrite bytes not yet sent is refused (false,
// with a diagnostic) and the ring is left as it was.
bool QueuePacket(SendRing& ring, const GamePacket& packet);

// Takes the next packet to send. Needs HeldBytes(ring) >= kPacketSize.
GamePacket TakePacket(SendRing& ring);

// Drops whatever the ring holds.
void EmptyRing(RecvRing& ring);
void EmptyRing(SendRing& ring);

// Drops the bytes of a packet that has not arrived whole; the whole packets before it stay.
void DropPartialPacket(RecvRing& ring);

} // namespace corvana
