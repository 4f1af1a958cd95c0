#include "support/table_server/stand_in_winnings.h"

#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {
namespace {

constexpr int kFirstRecordByte = 19;
constexpr int kRecordBytes = 56;
constexpr int kGoodsEntryBytes = 6;
constexpr int kRequestIdByte = 16;
constexpr quint8 kRankingKind = 4;
constexpr quint8 kChanged = 255;
constexpr int kNameBytes = 16;
constexpr int kTextBytes = 24;

void WriteText(GamePacket& packet, int at, int bytes, const QString& text) {
    // The text is converted to GBK and cut to the field's byte width, with no terminator written.
    // A shorter text leaves the rest of the field's bytes as they were.
    const QByteArray gbk = ToGbk(text).left(bytes);
    for (int k = 0; k < gbk.size(); ++k)
        packet[static_cast<size_t>(at + k)] = static_cast<quint8>(gbk[k]);
}

int RecordBytes(const StandInWin& win) {
    // Matches what WritePrizeRecord writes: 55 fixed bytes, 6 per goods entry, then the category
    // byte. A win with two goods therefore takes 68 bytes.
    return kRecordBytes + kGoodsEntryBytes * static_cast<int>(win.goods.size());
}

StandInWin WinOfHand(int hand) {
    // Ids from 101 up stay above the seeded ids 10 to 12, so each hand's win counts as newer than
    // every seeded one. Odd hands get category 1 and even hands get 255.
    return {.id = 100 + hand,
            .name = QStringLiteral("牌友%1").arg(hand),
            .time = 86400 * 40 + 3600 * hand,
            .text = QStringLiteral("第%1局五十K大奖").arg(hand),
            .extra = static_cast<qint16>(hand),
            .prize = 1000 * hand,
            .goods = {{3, hand}},
            .category = static_cast<quint8>(hand % 2 ? 1 : 255)};
}

// The own coins' change, whose line says which way the coins go.
GamePacket OwnCoinsChange(bool lost, qint64 amount) {
    return ServerPacket(MSG_MY_COINS)
        .Set("sign", lost ? 1 : 0)
        .Set("amount", amount)
        .Set("text",
             QString::fromUtf8(lost ? StandInWinnings::kLossLine : StandInWinnings::kGainLine));
}

} // namespace

// Layout from at: the id at 0, the name in 16 bytes at 4, the time at 20, the text in 24 bytes at
// 24, extra at 48, the prize at 50 and the goods count at 54. Id and count pairs follow from 55,
// and the category comes after the last pair. Numbers are written little-endian.
int WritePrizeRecord(GamePacket& packet, int at, const StandInWin& win) {
    WriteI32Le(packet, at, win.id);
    WriteText(packet, at + 4, kNameBytes, win.name);
    WriteI32Le(packet, at + 20, win.time);
    WriteText(packet, at + 24, kTextBytes, win.text);
    WriteU16Le(packet, at + 48, static_cast<quint16>(win.extra));
    WriteI32Le(packet, at + 50, win.prize);
    WriteU8(packet, at + 54, static_cast<quint8>(win.goods.size()));
    int entry = at + 55;
    for (const auto& [id, count] : win.goods) {
        WriteU16Le(packet, entry, id);
        WriteI32Le(packet, entry + 2, count);
        entry += kGoodsEntryBytes;
    }
    WriteU8(packet, entry, win.category);
    return entry + 1;
}

// The seeded ids fall from 12 to 10 in list order, and Answer depends on this because it stops at
// the first id that is not above the requested one.
StandInWinnings::StandInWinnings() {
    // Older wins of the room, newest first: a long description the client shortens and a big
    // prize of category 2.
    wins_ = {
        {.id = 12,
         .name = QStringLiteral("老张"),
         .time = 0,
         .text = QStringLiteral("三连胜五十K至尊大奖翡翠礼包"),
         .extra = 3,
         .prize = 88888,
         .goods = {{3, 10}, {7, 1}},
         .category = 2},
        {.id = 11,
         .name = QStringLiteral("小李"),
         .time = 3600,
         .text = QStringLiteral("炸弹奖"),
         .extra = 0,
         .prize = 500,
         .goods = {},
         .category = 255},
        {.id = 10,
         .name = QStringLiteral("阿明"),
         .time = 7200,
         .text = QStringLiteral("同花顺"),
         .extra = 1,
         .prize = 2000,
         .goods = {{3, 2}},
         .category = 1},
    };
}

std::vector<GamePacket> StandInWinnings::AfterLogin() const {
    return {OwnCoinsChange(false, kLoginCoins),
            ServerPacket(MSG_PLAYER_COINS).Set("amount", 700).Set("uid", QStringLiteral("seat2")),
            ServerPacket(MSG_MARQUEE).Set("text", QStringLiteral("欢迎来到五十K牌桌"))};
}

std::vector<GamePacket> StandInWinnings::AfterHand(int hand) {
    // Inserting at the front keeps the list newest first as long as hands arrive in rising order,
    // since WinOfHand's ids grow with the hand number.
    wins_.insert(wins_.begin(), WinOfHand(hand));
    // Odd hands cost the client coins, even hands bring some.
    return {OwnCoinsChange(hand % 2 != 0, 100 * hand),
            ServerPacket(MSG_PLAYER_COINS)
                .Set("sign", 1)
                .Set("amount", 50)
                .Set("uid", QStringLiteral("seat3")),
            ServerPacket(MSG_MARQUEE).Set("text", QStringLiteral("第%1局结束").arg(hand)),
            ServerPacket(MSG_PRIZE_RANKING).Set("kind", kRankingKind).Set("changed", kChanged)};
}

std::optional<GamePacket> StandInWinnings::Answer(const GamePacket& request) const {
    // Before the sequence bytes, only the type, seat-mask and four request-id bytes may be
    // nonzero. Any other set byte makes the request malformed.
    for (int at = 0; at < kSeqNumByte; ++at) {
        const bool allowed = at == kTypeByte || at == kSeatMaskByte ||
                             (at >= kRequestIdByte && at < kRequestIdByte + 4);
        if (!allowed && request[static_cast<size_t>(at)] != 0)
            return std::nullopt;
    }
    const qint32 lastId = ReadI32Le(request, kRequestIdByte);
    if (lastId < 0)
        return std::nullopt;
    GamePacket answer = ServerPacket(MSG_PRIZE_RANKING).Set("kind", kRankingKind);
    int at = kFirstRecordByte;
    quint8 n = 0;
    for (const StandInWin& win : wins_) {
        // The loop stops rather than skips, so the answer stays an unbroken run from the newest
        // win down. With lastId 11, only win 12 goes in, filling bytes 19 to 86, and n ends at 1.
        // An id of 0 takes every win that fits.
        if (win.id <= lastId || at + RecordBytes(win) > kPacketSize)
            break;
        at = WritePrizeRecord(answer, at, win);
        ++n;
    }
    WriteU8(answer, 18, n);
    return answer;
}

} // namespace corvana::test
