/*
 * Converts between packet byte fields and Qt strings in three layouts: single byte, mixed GBK and
 * fixed double byte. It also writes text back in the same layouts. Readers walk the field byte by
 * byte and turn each one- or two-byte code into one QChar through the GBK codec. Writers encode
 * one character at a time with GbkBytesOfChar.
 */
#include "packet_text.h"

#include "platform/text_codec.h"

namespace corvana {
namespace {

QChar CharOfGbkCode(QByteArrayView code) {
    const QString decoded = FromGbk(code);
    // A code that decodes to more or fewer than one character, or to the replacement character,
    // reads as '?'.
    if (decoded.size() == 1 && decoded.front() != QChar::ReplacementCharacter)
        return decoded.front();
    return QLatin1Char('?');
}

QChar CharOfByte(quint8 byte) {
    // Bytes below 0x80 map straight to the same code point without going through the codec.
    if (byte < 0x80)
        return QLatin1Char(static_cast<char>(byte));
    const char single = static_cast<char>(byte);
    return CharOfGbkCode(QByteArrayView(&single, 1));
}

QChar CharOfPair(quint8 lead, quint8 trail) {
    const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    return CharOfGbkCode(QByteArrayView(pair, 2));
}

} // namespace

QByteArray GbkBytesOfChar(QChar character) {
    if (character.unicode() < 0x80)
        return QByteArray(1, static_cast<char>(character.unicode()));
    const QByteArray bytes = ToGbk(QStringView(&character, 1));
    if (bytes.size() == 1 || bytes.size() == 2)
        return bytes;
    return QByteArrayLiteral("?");
}

QString ReadSingleByteText(const GamePacket& packet, int first, int last) {
    CheckPacketRange(first, last - first + 1);
    QString text;
    for (int i = first; i <= last && packet[i] != 0; ++i)
        text += CharOfByte(packet[i]);
    return text;
}

QByteArray ReadTextBytes(const GamePacket& packet, int first, int last) {
    CheckPacketRange(first, last - first + 1);
    QByteArray bytes;
    for (int i = first; i <= last && packet[i] != 0; ++i)
        bytes += static_cast<char>(packet[i]);
    return bytes;
}

QString ReadGbkText(const GamePacket& packet, int first, int last) {
    CheckPacketRange(first, last - first + 1);
    QString text;
    for (int i = first; i <= last && packet[i] != 0;) {
        // The i < last test stops a lead byte in the field's final byte from pairing with the byte
        // past the field. The trail is taken even when it is zero.
        if (packet[i] >= 0x80 && i < last) {
            text += CharOfPair(packet[i], packet[i + 1]);
            i += 2;
        } else {
            text += CharOfByte(packet[i]);
            i += 1;
        }
    }
    return text;
}

QString ReadDoubleByteText(const GamePacket& packet, int first, int last) {
    CheckPacketRange(first, last - first + 1);
    QString text;
    // The i + 1 <= last test drops an odd final byte: a field 10..14 reads pairs at 10 and 12 and
    // ignores 14.
    for (int i = first; i + 1 <= last && packet[i] != 0; i += 2)
        text += CharOfPair(packet[i], packet[i + 1]);
    return text;
}

int WriteGbkText(GamePacket& packet, int at, QStringView text, int last) {
    CheckPacketRange(at, last - at + 1);
    for (const QChar character : text) {
        const QByteArray bytes = GbkBytesOfChar(character);
        // For example, at = last = 20 with a two-byte character gives 21 > 20, so writing stops
        // and 20 is returned; no terminating zero is written.
        if (at + bytes.size() - 1 > last)
            break;
        for (const char byte : bytes)
            packet[at++] = static_cast<quint8>(byte);
    }
    return at;
}

std::optional<int> WriteSingleByteText(GamePacket& packet, int at, QStringView text, int last) {
    CheckPacketRange(at, last - at + 1);
    for (const QChar character : text) {
        const QByteArray bytes = GbkBytesOfChar(character);
        // at > last is checked before each write, so the text fails as soon as a character finds
        // no room.
        if (bytes.size() != 1 || at > last)
            return std::nullopt;
        packet[at++] = static_cast<quint8>(bytes[0]);
    }
    return at;
}

std::optional<int> WriteDoubleByteText(GamePacket& packet, int at, QStringView text, int last) {
    CheckPacketRange(at, last - at + 1);
    for (const QChar character : text) {
        const QByteArray bytes = GbkBytesOfChar(character);
        if (bytes.size() != 2 || at + 1 > last)
            return std::nullopt;
        packet[at++] = static_cast<quint8>(bytes[0]);
        packet[at++] = static_cast<quint8>(bytes[1]);
    }
    return at;
}

} // namespace corvana
