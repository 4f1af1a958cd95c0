#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

namespace corvana::test {

// How the server writes one field of a message.
enum class FieldKind {
    U8,
    U16Le,
    U16Be,
    I32Le,
    I32Be,
    U64Le,
    SingleByteText, // one character per byte
    GbkText,        // GBK bytes, one or two per character
    DoubleByteText, // two bytes per character
};

struct FieldSpec {
    const char* name;
    int at; // first byte of element 0
    FieldKind kind;
    int size;       // bytes per element; for texts the field's length
    int count = 1;  // elements, one after another (card lists)
    int stride = 0; // bytes from one element to the next when entries interleave; 0: size
};

// The first byte of element index of a field.
inline int ElementAt(const FieldSpec& field, int index) {
    return field.at + index * (field.stride ? field.stride : field.size);
}

// The fields of every server message type; types whose payload the client reads through the
// tournament and chat parsers have the common header fields only.
std::span<const FieldSpec> ServerMessageFields(quint8 type);

// Builds a server message from named fields: ServerPacket(MSG_LOGIN_REPLY).Set("result", 1).
// Every type also has "seat" (byte 6), "seq0" and "seq1" (the sequence bytes 260 and 261).
// An unknown field, an index outside the field or a text that does not fit throws
// std::invalid_argument: that is a mistake in the test, not input to survive.
class ServerPacket {
public:
    explicit ServerPacket(quint8 type);

    ServerPacket& Set(std::string_view field, qint64 value) { return Set(field, 0, value); }
    ServerPacket& Set(std::string_view field, int index, qint64 value);
    ServerPacket& Set(std::string_view field, const QString& text) { return Set(field, 0, text); }
    ServerPacket& Set(std::string_view field, int index, const QString& text);
    ServerPacket& SetByte(int at, quint8 value);

    const GamePacket& Packet() const { return packet_; }
    operator const GamePacket&() const { return packet_; }

private:
    quint8 type_;
    GamePacket packet_{};
};

// A packet of zeros with the given bytes (position, value), for comparing what the client sends.
GamePacket PacketWithBytes(std::initializer_list<std::pair<int, quint8>> bytes);

// The desc of field in type, or nullptr.
const FieldSpec* FindField(quint8 type, std::string_view field);

bool IsTextField(FieldKind kind);

} // namespace corvana::test
