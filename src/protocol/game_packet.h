#pragma once

#include <QtGlobal>
#include <array>

namespace corvana {

// Every message to and from the game server is one block of exactly this many bytes.
inline constexpr int kPacketSize = 272;

using GamePacket = std::array<quint8, kPacketSize>;

// Positions every message shares.
inline constexpr int kTypeByte = 3;
inline constexpr int kSeatMaskByte = 6;
inline constexpr int kSeqNumByte = 260; // CurSeqNum(0); CurSeqNum(1) follows
inline constexpr int kHandIdByte = 268; // HandId, little-endian, 4 bytes

// Checked access to packet bytes: any byte outside 0..271 throws HandlerFault, so input from
// the server can stop a handler but never read or write outside the packet. Integers are
// little-endian unless the name says Be; 32-bit fields are signed, as the server sends them.
quint8 ReadU8(const GamePacket& packet, int at);
quint16 ReadU16Le(const GamePacket& packet, int at);
quint16 ReadU16Be(const GamePacket& packet, int at);
qint32 ReadI32Le(const GamePacket& packet, int at);
qint32 ReadI32Be(const GamePacket& packet, int at);
quint64 ReadU64Le(const GamePacket& packet, int at);

void WriteU8(GamePacket& packet, int at, quint8 value);
void WriteU16Le(GamePacket& packet, int at, quint16 value);
void WriteU16Be(GamePacket& packet, int at, quint16 value);
void WriteI32Le(GamePacket& packet, int at, qint32 value);
void WriteI32Be(GamePacket& packet, int at, qint32 value);
void WriteU64Le(GamePacket& packet, int at, quint64 value);

// Throws HandlerFault unless bytes at .. at + count - 1 all lie inside the packet.
void CheckPacketRange(int at, int count);

inline quint8 MessageType(const GamePacket& packet) {
    return packet[kTypeByte];
}

// A fresh client message: every byte 0 but the type and the own seat.
inline GamePacket NewClientPacket(quint8 type, quint8 ownSeatMask) {
    GamePacket packet{};
    packet[kTypeByte] = type;
    packet[kSeatMaskByte] = ownSeatMask;
    return packet;
}

// The server's sequence bytes, which the client echoes at login and reconnection.
inline std::array<quint8, 2> DecodeSequenceBytes(const GamePacket& packet) {
    return {packet[kSeqNumByte], packet[kSeqNumByte + 1]};
}

} // namespace corvana
