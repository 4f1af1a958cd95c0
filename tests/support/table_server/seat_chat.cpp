#include "seat_chat.h"

#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"
#include "support/table_server/server_packets.h"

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
constexpr int kPhraseLines = 10;
constexpr int kKindEmoticon = 3;

const char* const kTypedLines[] = {"大家好，合作愉快！", "这把牌不错", "快点出牌吧", "好牌！",
                                   "hello，再来一局"};
const char* const kPhrases[2][kPhraseLines] = {
    {"你好，很高兴见到你", "快点吧，等得花儿都谢了", "合作愉快", "这牌打得真漂亮",
     "不好意思，我要走了", "再来一局吧", "别吵了，专心打牌", "你的牌打得太好了", "和你合作真愉快",
     "下次再玩"},
    {"哈哈，运气不错", "看我的！", "手气太差了", "稳住，我们能赢", "这都能赢？", "谢谢捧场",
     "大家加油", "失误了，抱歉", "一起冲啊", "今天就到这吧"},
};

template <class Table> QString Draw(const Table& table, std::mt19937& random) {
    return QString::fromUtf8(table[random() % std::size(table)]);
}

int Between(int low, int high, std::mt19937& random) {
    return low + static_cast<int>(random() % static_cast<unsigned>(high - low + 1));
}

bool AllZero(const GamePacket& packet, int first, int last) {
    return std::all_of(packet.begin() + first, packet.begin() + last + 1,
                       [](quint8 byte) { return byte == 0; });
}

// A whisper goes to one other seat or to nobody.
bool IsTarget(quint8 mask, quint8 clientMask) {
    return mask == 0 || (std::has_single_bit(mask) && mask <= 8 && mask != clientMask);
}

} // namespace

QString SeatName(int seat) {
    static const char* const kNames[] = {"东风", "南风", "西风", "北风"};
    return QString::fromUtf8(kNames[seat]);
}

GamePacket ComputerChat(int seat, ChatKind kind, quint8 targetMask, std::mt19937& random) {
    ServerPacket chat(MSG_CHAT);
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
        const int list = Between(1, 2, random);
        const int line = Between(1, kPhraseLines, random);
        chat.Set("kind", list)
            .Set("line", line)
            .Set("text", SeatName(seat) + QStringLiteral("说道: ") +
                             QString::fromUtf8(kPhrases[list - 1][line - 1]));
        break;
    }
    case ChatKind::Emoticon:
        chat.Set("kind", kKindEmoticon).Set("emoticon", Between(1, kLastEmoticon, random));
        break;
    }
    return chat;
}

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
        if (!AllZero(packet, kTextByte, kNameByte - 1))
            return QStringLiteral("an emoticon with text");
    } else if (packet[kTextByte] == 0) {
        return QStringLiteral("a chat of kind %1 without text").arg(kind);
    }
    if (kind == 0)
        return {};
    const QByteArray name = ReadTextBytes(packet, kNameByte, kPacketSize - 1);
    if (name.isEmpty() || name != clientName)
        return QStringLiteral("a chat of kind %1 without the client's name").arg(kind);
    if (!AllZero(packet, kNameByte + static_cast<int>(name.size()), kPacketSize - 1))
        return QStringLiteral("bytes after the name");
    return {};
}

} // namespace corvana::test
