#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace corvana {

// The three ways packets carry text in a field of bytes first..last. Each text ends at the
// first 0 byte where a character would start, or at the field's end. Ranges outside the
// packet throw HandlerFault; a code that names no GBK character reads as "?".

// One character per byte.
QString ReadSingleByteText(const GamePacket& packet, int first, int last);
// A byte of 0x80 or more starts a two-byte character; a lead byte in the last byte of the
// field stands alone.
QString ReadGbkText(const GamePacket& packet, int first, int last);
// Every two bytes form one character, lead byte first, whatever their values.
QString ReadDoubleByteText(const GamePacket& packet, int first, int last);

// The bytes themselves, for names that are compared rather than shown.
QByteArray ReadTextBytes(const GamePacket& packet, int first, int last);

// Writers return the position after the last byte written. WriteGbkText stops before the
// first character that would run past last; the other two fail (nothing useful can be
// written) when a character does not take their width or the text does not fit, possibly
// after writing part of it.
int WriteGbkText(GamePacket& packet, int at, QStringView text, int last);
std::optional<int> WriteSingleByteText(GamePacket& packet, int at, QStringView text, int last);
std::optional<int> WriteDoubleByteText(GamePacket& packet, int at, QStringView text, int last);

// The GBK bytes of one character: one or two, "?" for characters GBK lacks.
QByteArray GbkBytesOfChar(QChar character);

} // namespace corvana
