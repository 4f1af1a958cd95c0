/*
 * Provides bounds-checked reads and writes of fixed-width integers in 272-byte packets. Every
 * accessor goes through ReadUnsigned or WriteUnsigned, and both call CheckPacketRange first. An
 * out-of-range offset therefore throws HandlerFault before any byte is touched. The signed 32-bit
 * forms pass through quint32, so they reinterpret the bit pattern rather than convert the value.
 */
#include "game_packet.h"

#include "platform/handler_fault.h"

#include <string>

namespace corvana {
namespace {

// Assembles count bytes from at, most significant first when bigEndian.
quint64 ReadUnsigned(const GamePacket& packet, int at, int count, bool bigEndian) {
    // The range is checked before the loop so the index arithmetic below always stays inside the
    // array.
    CheckPacketRange(at, count);
    quint64 value = 0;
    for (int i = 0; i < count; ++i) {
        // A little-endian read takes the last byte first and shifts it up. For example, bytes 01
        // 02 at offset at give 0x02, then 0x0201.
        const int index = bigEndian ? at + i : at + count - 1 - i;
        value = (value << 8) | packet[static_cast<size_t>(index)];
    }
    return value;
}

void WriteUnsigned(GamePacket& packet, int at, int count, bool bigEndian, quint64 value) {
    CheckPacketRange(at, count);
    for (int i = 0; i < count; ++i) {
        // Byte i of the value, lowest first, goes to at + i for little-endian or to at + count - 1
        // - i for big-endian. For example, WriteU16Be of 0x0102 puts 01 at at and 02 at at + 1.
        const int index = bigEndian ? at + count - 1 - i : at + i;
        packet[static_cast<size_t>(index)] = static_cast<quint8>(value >> (8 * i));
    }
}

} // namespace

void CheckPacketRange(int at, int count) {
    // Comparing at with kPacketSize - count avoids computing at + count, which could overflow int.
    // For example, at 270 with count 4 is refused because 270 > 268. The message uses qint64 for
    // the same reason.
    if (at < 0 || count < 0 || at > kPacketSize - count)
        throw HandlerFault("packet bytes " + std::to_string(at) + ".." +
                           std::to_string(qint64{at} + count - 1) + " lie outside the packet");
}

quint8 ReadU8(const GamePacket& packet, int at) {
    return static_cast<quint8>(ReadUnsigned(packet, at, 1, false));
}

quint16 ReadU16Le(const GamePacket& packet, int at) {
    return static_cast<quint16>(ReadUnsigned(packet, at, 2, false));
}

quint16 ReadU16Be(const GamePacket& packet, int at) {
    return static_cast<quint16>(ReadUnsigned(packet, at, 2, true));
}

qint32 ReadI32Le(const GamePacket& packet, int at) {
    // Passing through quint32 keeps the bits, so bytes FF FF FF FF read as -1.
    return static_cast<qint32>(static_cast<quint32>(ReadUnsigned(packet, at, 4, false)));
}

qint32 ReadI32Be(const GamePacket& packet, int at) {
    return static_cast<qint32>(static_cast<quint32>(ReadUnsigned(packet, at, 4, true)));
}

quint64 ReadU64Le(const GamePacket& packet, int at) {
    return ReadUnsigned(packet, at, 8, false);
}

void WriteU8(GamePacket& packet, int at, quint8 value) {
    WriteUnsigned(packet, at, 1, false, value);
}

void WriteU16Le(GamePacket& packet, int at, quint16 value) {
    WriteUnsigned(packet, at, 2, false, value);
}

void WriteU16Be(GamePacket& packet, int at, quint16 value) {
    WriteUnsigned(packet, at, 2, true, value);
}

void WriteI32Le(GamePacket& packet, int at, qint32 value) {
    WriteUnsigned(packet, at, 4, false, static_cast<quint32>(value));
}

void WriteI32Be(GamePacket& packet, int at, qint32 value) {
    WriteUnsigned(packet, at, 4, true, static_cast<quint32>(value));
}

void WriteU64Le(GamePacket& packet, int at, quint64 value) {
    WriteUnsigned(packet, at, 8, false, value);
}

} // namespace corvana
