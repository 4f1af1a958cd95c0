/*
 * Reads deal card codes and the hand id as plain values, and builds the calling answer and the
 * ready status. A top byte of 0x80 or more throws HandlerFault at the read itself rather than
 * being deferred through a CheckedValue.
 */
#include "hand_packets.h"

#include "platform/handler_fault.h"
#include "protocol/message_catalogue.h"

namespace corvana {
namespace {

constexpr int kFirstCardByte = 16;
constexpr int kChoiceByte = 11;
constexpr int kCalledCardByte = 12;
constexpr int kReadyByte = 15;

// A little-endian signed 32-bit field whose top byte the server must keep below 128.
qint32 ReadNonNegativeI32Le(const GamePacket& Msg, int at, const char* what) {
    // The top byte of a little-endian field is at + 3. Refusing it first means ReadI32Le below
    // only ever returns a non-negative value.
    if (ReadU8(Msg, at + 3) >= 0x80)
        throw HandlerFault(what);
    return ReadI32Le(Msg, at);
}

} // namespace

qint32 ReadDealCard(const GamePacket& Msg, int i) {
    // The index is checked before the offset is formed, so the highest offset reached is 16 + 4 ×
    // 26 = 120.
    if (i < 0 || i >= kDealCardCount)
        throw HandlerFault("deal card index outside the hand");
    return ReadNonNegativeI32Le(Msg, kFirstCardByte + 4 * i, "card id does not fit a card code");
}

qint32 ReadHandId(const GamePacket& Msg) {
    return ReadNonNegativeI32Le(Msg, kHandIdByte, "hand id does not fit its signed field");
}

GamePacket BuildCallPacket(quint8 ownSeatMask, CallChoice choice, qint32 called) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_CALL;
    packet[kSeatMaskByte] = ownSeatMask;
    packet[kChoiceByte] = static_cast<quint8>(choice);
    // Only a call carries a card. For pass and roar, called is ignored and bytes 12..15 stay 0.
    if (choice == CallChoice::Call)
        WriteI32Be(packet, kCalledCardByte, called);
    return packet;
}

GamePacket BuildReadyPacket(quint8 ownSeatMask) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_SEAT_STATUS;
    packet[kSeatMaskByte] = ownSeatMask;
    packet[kReadyByte] = 1;
    return packet;
}

} // namespace corvana
