// The prize ranking records: their texts cut as the panel needs them, and a record that runs
// past the packet or breaks a limit ending the list quietly after the records before it.
#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"
#include "protocol/prize_ranking_message.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Records start at byte 19, after the kind at 16, the changed mark at 17 and the record count at
// 18. A record without goods is 56 bytes, and each good adds 6.
constexpr int kFirstRecord = 19;
constexpr int kRecordBytes = 56;

// Writes the records' bytes from byte 19 on, in the server's layout.
class RankingPacket {
public:
    // Kind 4 is the kind whose records these tests decode, while kind 3 yields none. Any nonzero
    // changed value sets the Changed mark.
    explicit RankingPacket(int kind = 4, int changed = 0) {
        packet_[kTypeByte] = MSG_PRIZE_RANKING;
        packet_[16] = static_cast<quint8>(kind);
        packet_[17] = static_cast<quint8>(changed);
    }

    // Adds a record and returns the position of its first byte.
    int Add(qint32 id, int goods = 0, quint8 category = 1) {
        const int at = next_;
        WriteI32Le(packet_, at, id);
        WriteI32Le(packet_, at + 20, 3600);
        WriteU16Le(packet_, at + 48, 7);
        WriteI32Le(packet_, at + 50, 5000);
        packet_[static_cast<size_t>(at + 54)] = static_cast<quint8>(goods);
        for (int k = 0; k < goods; ++k) {
            WriteU16Le(packet_, at + 55 + 6 * k, static_cast<quint16>(10 + k));
            WriteI32Le(packet_, at + 57 + 6 * k, 100 + k);
        }
        // With two goods the category lands at +67 and the record takes 56 + 12 = 68 bytes, so the
        // next record starts 68 bytes on.
        packet_[static_cast<size_t>(at + 55 + 6 * goods)] = category;
        next_ = at + kRecordBytes + 6 * goods;
        ++packet_[18];
        return at;
    }

    void Bytes(int at, const QByteArray& bytes) {
        for (int k = 0; k < bytes.size(); ++k)
            packet_[static_cast<size_t>(at + k)] = static_cast<quint8>(bytes[k]);
    }
    void SetCount(int n) { packet_[18] = static_cast<quint8>(n); }
    GamePacket& Packet() { return packet_; }

private:
    GamePacket packet_{};
    int next_ = kFirstRecord;
};

struct TextCase {
    const char* what;
    QByteArray field; // bytes of the 24-byte field, the rest zero
    QString shown;
};

// The description field runs from +24 to +47. Up to 22 bytes show as they are, and a nonzero 23rd
// byte cuts the text after 22 bytes and adds .... A wide character in bytes 21 and 22 is kept,
// while one in bytes 22 and 23 is cut and replaced by ....
TEST(PrizeRankingMessage, TheDescriptionIsCutWhereItReachesTheLastTwoBytes) {
    const QByteArray han = ToGbk(QStringLiteral("奖"));
    const TextCase cases[] = {
        {"24 letters", QByteArray(24, 'a'), QString(22, u'a') + QStringLiteral("...")},
        {"22 letters and a zero", QByteArray(22, 'b'), QString(22, u'b')},
        {"23 letters", QByteArray(23, 'c'), QString(22, u'c') + QStringLiteral("...")},
        {"a wide character ending at byte 22", QByteArray(20, 'd') + han,
         QString(20, u'd') + QStringLiteral("奖")},
        {"a wide character starting at byte 22", QByteArray(21, 'e') + han,
         QString(21, u'e') + QStringLiteral("...")},
        {"empty", QByteArray(), QString()},
    };
    for (const TextCase& c : cases) {
        RankingPacket packet;
        const int at = packet.Add(1);
        packet.Bytes(at + 24, c.field);
        const PrizeRankingMessage message = DecodePrizeRankingMessage(packet.Packet());
        ASSERT_EQ(message.Records.size(), 1u) << c.what;
        EXPECT_EQ(message.Records[0].Text, c.shown) << c.what;
    }
}

// The 16-byte name field at +4 is followed by a nonzero time byte at +20, so the name must stop at
// the field's end. A lead byte in the 16th byte without its second byte is dropped rather than
// shown.
TEST(PrizeRankingMessage, ANameDropsALeadByteWithoutItsSecondByte) {
    const QByteArray han = ToGbk(QStringLiteral("王"));
    const TextCase cases[] = {
        {"full field of letters", QByteArray(16, 'n'), QString(16, u'n')},
        {"lead byte last", QByteArray(15, 'm') + han.left(1), QString(15, u'm')},
        {"wide character last", QByteArray(14, 'k') + han,
         QString(14, u'k') + QStringLiteral("王")},
        {"ends at its zero", QByteArrayLiteral("ab"), QStringLiteral("ab")},
    };
    for (const TextCase& c : cases) {
        RankingPacket packet;
        const int at = packet.Add(1);
        packet.Bytes(at + 4, c.field);
        packet.Bytes(at + 20, QByteArray(1, '\x80')); // a time byte right behind the name
        const PrizeRankingMessage message = DecodePrizeRankingMessage(packet.Packet());
        ASSERT_EQ(message.Records.size(), 1u) << c.what;
        EXPECT_EQ(message.Records[0].Name, c.shown) << c.what;
    }
}

// GoodsIds and GoodsAmounts carry an extra 0 in front, so good k sits at index k + 1. Category 255
// comes back as 255.
TEST(PrizeRankingMessage, RecordsFollowEachOtherWithTheirGoods) {
    RankingPacket packet(4, 255);
    packet.Add(5, 2, 3);
    packet.Add(4, 0, 255);
    const PrizeRankingMessage message = DecodePrizeRankingMessage(packet.Packet());
    EXPECT_TRUE(message.Changed);
    ASSERT_EQ(message.Records.size(), 2u);
    const PrizeSort& first = message.Records[0];
    EXPECT_EQ(first.ID, 5);
    EXPECT_EQ(first.Time, 3600);
    EXPECT_EQ(first.Extra, 7);
    EXPECT_EQ(first.Prize, 5000);
    EXPECT_EQ(first.GoodsCount, 2);
    EXPECT_EQ(first.GoodsIds, (std::vector<qint32>{0, 10, 11}));
    EXPECT_EQ(first.GoodsAmounts, (std::vector<qint32>{0, 100, 101}));
    EXPECT_EQ(first.Category, 3);
    EXPECT_EQ(message.Records[1].ID, 4);
    EXPECT_EQ(message.Records[1].Category, 255);
}

struct StopCase {
    const char* what;
    int offset;       // inside the second record
    QByteArray bytes; // written there
};

// Offsets 3, 23 and 53 are the top bytes of the id, time and prize. Offsets 48 and 49 make the
// extra 0x8000, and 60 is the top byte of the one good's amount in this record. The list keeps
// record 9 and drops both the broken record 8 and the untouched record 7 after it.
TEST(PrizeRankingMessage, ABrokenRecordEndsTheListAfterTheRecordsBeforeIt) {
    const StopCase cases[] = {
        {"negative id", 3, QByteArray(1, '\x80')},
        {"negative time", 23, QByteArray(1, '\x80')},
        {"extra of 32768", 48, QByteArrayLiteral("\x00\x80")},
        {"negative prize", 53, QByteArray(1, '\x80')},
        {"negative goods count", 55 + 5, QByteArray(1, '\x80')},
    };
    for (const StopCase& c : cases) {
        RankingPacket packet;
        packet.Add(9);
        const int at = packet.Add(8, 1);
        packet.Add(7);
        packet.Bytes(at + c.offset, c.bytes);
        const PrizeRankingMessage message = DecodePrizeRankingMessage(packet.Packet());
        ASSERT_EQ(message.Records.size(), 1u) << c.what;
        EXPECT_EQ(message.Records[0].ID, 9) << c.what;
    }
}

TEST(PrizeRankingMessage, ARecordPastByte271EndsTheList) {
    // Three plain records take bytes 19 to 186; a fourth with four goods ends at byte 266, with
    // five at byte 272, one past the packet.
    struct PastCase {
        int goodsOfFourth;
        size_t kept;
    };
    for (const PastCase& c : {PastCase{4, 4}, PastCase{5, 3}}) {
        RankingPacket packet;
        for (int id = 10; id > 7; --id)
            packet.Add(id);
        // The goods count is raised after Add, so this record's goods and category are read from
        // the zero bytes further on, and its length follows the new count.
        const int at = packet.Add(7);
        packet.Bytes(at + 54, QByteArray(1, static_cast<char>(c.goodsOfFourth)));
        packet.SetCount(5); // a fifth that is not there must not be read past the packet
        EXPECT_EQ(DecodePrizeRankingMessage(packet.Packet()).Records.size(), c.kept)
            << c.goodsOfFourth << " goods";
    }
    // With 255 goods even the first record runs past the packet, so the list comes back empty.
    RankingPacket goodsPast;
    const int at = goodsPast.Add(3);
    goodsPast.Bytes(at + 54, QByteArray(1, '\xff')); // 56 + 6 x 255 bytes
    EXPECT_TRUE(DecodePrizeRankingMessage(goodsPast.Packet()).Records.empty());
}

// Kind 3 yields no records and leaves Changed false, even though byte 17 is 255.
TEST(PrizeRankingMessage, AnotherKindCarriesNothingNotEvenTheChangedMark) {
    RankingPacket packet(3, 255);
    packet.Add(1);
    const PrizeRankingMessage message = DecodePrizeRankingMessage(packet.Packet());
    EXPECT_FALSE(message.Changed);
    EXPECT_TRUE(message.Records.empty());
}

// 0x01020304 is written low byte first in bytes 16 to 19, and the rest of the packet, apart from
// the type byte, stays zero.
TEST(PrizeRankingMessage, TheRequestCarriesTheNewestIdLittleEndian) {
    const GamePacket packet = BuildPrizeRankingRequestPacket(0x01020304);
    GamePacket expected{};
    expected[kTypeByte] = 94;
    expected[16] = 4;
    expected[17] = 3;
    expected[18] = 2;
    expected[19] = 1;
    EXPECT_EQ(packet, expected);
}

} // namespace
} // namespace corvana
