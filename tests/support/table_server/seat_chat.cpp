/*
 * Builds the chat messages that computer seats send and checks the chat messages the client sends.
 * ComputerChat fills a ServerPacket by named field and draws lines, phrase lists and emoticons
 * from the caller's generator, so a generator with a fixed seed repeats the same chats.
 * ClientChatFault reads the client's packet at the fixed byte offsets declared here. It applies
 * the rules in a fixed order and reports the first one the packet breaks.
 */
#include "seat_chat.h"

#include "chat/phrase_book.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"
#include "support/table_server/server_packets.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <array>
#include <bit>

namespace corvana::test {
namespace {

constexpr int kKindByte = 9;
constexpr int kWhisperSeatByte = 10;
constexpr int kEmoticonByte = 12;
constexpr int kTextByte = 16;
constexpr int kNameByte = 218;
constexpr int kLastEmoticon = 18;
constexpr int kKindEmoticon = 3;

const char* const kTypedLines[] = {"大家好，合作愉快！", "这把牌不错", "快点出牌吧", "好牌！",
                                   "hello，再来一局"};

// Picks an entry by random() modulo the table's size.
template <class Table> QString Draw(const Table& table, std::mt19937& random) {
    return QString::fromUtf8(table[random() % std::size(table)]);
}

// Both ends are included: Between(1, 2) takes random() % 2 and gives 1 or 2. high must not be
// below low.
int Between(int low, int high, std::mt19937& random) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}

// Checks the bytes from first to last, both included.
bool AllZero(const GamePacket& packet, int first, int last) {
    return std::all_of(packet.begin() + first, packet.begin() + last + 1,
                       [](quint8 byte) { return byte == 0; });
}

// A whisper goes to one other seat or to nobody.
bool IsTarget(quint8 mask, quint8 clientMask) {
    // A mask other than 0 must be a single bit of 1, 2, 4 or 8 and must not be the client's own:
    // with clientMask 2, masks 1, 4 and 8 pass, while 2, 3 and 16 fail.
    return mask == 0 || (std::has_single_bit(mask) && mask <= 8 && mask != clientMask);
}

} // namespace

QString SeatName(int seat) {
    // Takes seats 0 to 3 only; any other seat reads outside the table.
    static const char* const kNames[] = {"东风", "南风", "西风", "北风"};
    return QString::fromUtf8(kNames[seat]);
}

QStringList ShippedPhrases(int list) {
    PhraseBook phrases(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("chat.ini")));
    // Any list other than 1 reads list 2. The phrase file is read again on each call.
    return phrases.Lines(list == 1 ? PhraseList::List1 : PhraseList::List2);
}

GamePacket ComputerChat(int seat, ChatKind kind, quint8 targetMask, std::mt19937& random) {
    ServerPacket chat(MSG_CHAT);
    // The server seat becomes its mask here: seat 2 gives 4.
    chat.Set("seat", 1 << seat);
    const QString said = SeatName(seat) + QStringLiteral("说道： ");
    switch (kind) {
    case ChatKind::Typed:
        chat.Set("kind", 0).Set("text", said + Draw(kTypedLines, random));
        break;
    case ChatKind::Whisper:
        chat.Set("kind", 0).Set("whisper", targetMask).Set("text", Draw(kTypedLines, random));
        break;
    case ChatKind::Phrase: {
        // The drawn list number is also written as the kind below, so kind 1 or 2 names the list
        // the line comes from.
        const int list = Between(1, 2, random);
        const QStringList lines = ShippedPhrases(list);
        if (lines.isEmpty()) {
            chat.Set("kind", 0).Set("text", said + Draw(kTypedLines, random));
            break;
        }
        // Lines are counted from 1: with five phrases the draw is 1 to 5, and the text uses
        // lines[line - 1].
        const int line = Between(1, static_cast<int>(lines.size()), random);
        chat.Set("kind", list)
            .Set("line", line)
            .Set("text", SeatName(seat) + QStringLiteral("说道: ") + lines[line - 1]);
        break;
    }
    case ChatKind::Emoticon:
        chat.Set("kind", kKindEmoticon).Set("emoticon", Between(1, kLastEmoticon, random));
        break;
    }
    return chat;
}

// Checks run in this order: the seat mask, the kind, then either the emoticon's number, target and
// empty text, or the presence of text. Kind 0 stops there, and only phrases and emoticons go on to
// the name check.
QString ClientChatFault(const GamePacket& packet, quint8 clientMask, QByteArrayView clientName) {
    if (packet[kSeatMaskByte] != clientMask)
        return QStringLiteral("a chat for seat mask %1").arg(packet[kSeatMaskByte]);
    const int kind = packet[kKindByte];
    if (kind > kKindEmoticon)
        return QStringLiteral("chat kind %1").arg(kind);
    if (kind == kKindEmoticon) {
        const int number = packet[kEmoticonByte];
        if (number < 1 || number > kLastEmoticon)
            return QStringLiteral("emoticon number %1").arg(number);
        if (!IsTarget(packet[kWhisperSeatByte], clientMask))
            return QStringLiteral("an emoticon whispered to mask %1").arg(packet[kWhisperSeatByte]);
        // Bytes 16 to 217, the whole text area up to the name, must stay zero for an emoticon.
        if (!AllZero(packet, kTextByte, kNameByte - 1))
            return QStringLiteral("an emoticon with text");
    } else if (packet[kTextByte] == 0) {
        return QStringLiteral("a chat of kind %1 without text").arg(kind);
    }
    if (kind == 0)
        return {};
    // The name is read from byte 218 to the end of the packet and must equal clientName byte for
    // byte.
    const QByteArray name = ReadTextBytes(packet, kNameByte, kPacketSize - 1);
    if (name.isEmpty() || name != clientName)
        return QStringLiteral("a chat of kind %1 without the client's name").arg(kind);
    // Every byte after the name's last byte, up to the end of the packet, must be zero.
    if (!AllZero(packet, kNameByte + static_cast<int>(name.size()), kPacketSize - 1))
        return QStringLiteral("bytes after the name");
    return {};
}

} // namespace corvana::test
