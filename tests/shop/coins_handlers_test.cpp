// The coin messages on the assembled client: the seats' coins and labels, exact to the last
// unit of 64 bits, and the own change's system line; the marquee line's way out.
#include "protocol/message_catalogue.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace corvana {
namespace {

using test::ServerPacket;

// The largest 64-bit amount; the cases use it to show coins are counted exactly at the top of the
// range, where a double would round.
constexpr quint64 kMax = std::numeric_limits<quint64>::max();

// Builds the own-coins message; sign 0 adds the amount and sign 1 takes it away, going by the
// cases below. The cast to qint64 keeps all 64 bits, so kMax travels as -1 and the handler must
// read it back unsigned.
GamePacket MyCoins(int sign, quint64 amount, const QString& text) {
    return ServerPacket(MSG_MY_COINS)
        .Set("sign", sign)
        .Set("amount", static_cast<qint64>(amount))
        .Set("text", text);
}

GamePacket PlayerCoins(int sign, quint64 amount, const QString& uid) {
    return ServerPacket(MSG_PLAYER_COINS)
        .Set("sign", sign)
        .Set("amount", static_cast<qint64>(amount))
        .Set("uid", uid);
}

class Coins : public testing::Test {
protected:
    // Gives seats 0 to 3 the uids seat0 to seat3, so that player-coin messages can pick a seat by
    // uid.
    Coins() {
        for (int seat = 0; seat < 4; ++seat)
            table.state.seating.Detail[static_cast<size_t>(seat)].uid =
                QStringLiteral("seat%1").arg(seat);
    }

    // Searches both system list boxes for a row with exactly this text, since the test does not
    // depend on which of the two gets the line.
    bool TickerShows(const QString& line) const {
        for (int list = 0; list < 2; ++list) {
            const KitListBox& box = table.form.Sysmsg[list];
            for (int row = 0; row < box.count(); ++row) {
                if (box.item(row)->text() == line)
                    return true;
            }
        }
        return false;
    }

    quint64 CoinsOf(int seat) const {
        return table.state.seating.Detail[static_cast<size_t>(seat)].Coins;
    }
    QString CashOf(int seat) const { return table.form.Cash[seat].Caption(); }

    test::TableFixture table{test::kLargeTableScreen};
};

struct OwnCase {
    quint64 before;
    int sign;
    quint64 amount;
    QString cash;
    QString line;
};

// Case by case: 0 + kMax gives kMax; kMax - 1 gives kMax - 1; 100 - 250 stops at 0 instead of
// wrapping; 2^53 + 1 gives 9007199254740993, which a double cannot hold.
TEST_F(Coins, TheOwnCoinsChangeExactlyAndTheLineShowsTheAmountSent) {
    const OwnCase cases[] = {
        {0, 0, kMax, QStringLiteral("18446744073709551615金币"),
         QStringLiteral("得到18446744073709551615金币")},
        {kMax, 1, 1, QStringLiteral("18446744073709551614金币"), QStringLiteral("得到1金币")},
        {100, 1, 250, QStringLiteral("0金币"), QStringLiteral("得到250金币")},
        {(quint64{1} << 53), 0, 1, QStringLiteral("9007199254740993金币"),
         QStringLiteral("得到1金币")},
    };
    for (const OwnCase& c : cases) {
        table.state.seating.Detail[0].Coins = c.before;
        // The line is built from the amount sent, not the new balance, so the kMax - 1 case still
        // reads 1.
        table.Receive(MyCoins(c.sign, c.amount, QStringLiteral("得到%d金币")));
        EXPECT_EQ(CashOf(0), c.cash) << c.before;
        EXPECT_TRUE(TickerShows(c.line)) << c.line.toStdString();
    }
}

TEST_F(Coins, EveryPercentDInEitherCaseStandsForTheAmount) {
    // Only %d and %D are replaced; %x stays as it is.
    table.Receive(MyCoins(0, 42, QStringLiteral("%d+%D=%x")));
    EXPECT_TRUE(TickerShows(QStringLiteral("42+42=%x")));
}

TEST_F(Coins, AnotherPlayersCoinsChangeOnTheirSeatOnly) {
    for (int seat = 0; seat < 4; ++seat)
        table.state.seating.Detail[static_cast<size_t>(seat)].Coins = 1000;
    // 1000 + (kMax - 1000) reaches kMax exactly, without overflow.
    table.Receive(PlayerCoins(0, kMax - 1000, QStringLiteral("seat2")));
    EXPECT_EQ(CoinsOf(2), kMax);
    EXPECT_EQ(CashOf(2), QStringLiteral("18446744073709551615金币"));
    table.Receive(PlayerCoins(1, 5000, QStringLiteral("seat3")));
    EXPECT_EQ(CashOf(3), QStringLiteral("0金币"));
    table.Receive(PlayerCoins(0, 5, QStringLiteral("seat0"))); // the own seat is never matched
    // Differs from seat1 only in case, so uids are matched case-sensitively.
    table.Receive(PlayerCoins(0, 5, QStringLiteral("Seat1")));
    table.Receive(PlayerCoins(0, 5, QStringLiteral("nobody")));
    EXPECT_EQ(CoinsOf(0), 1000u);
    EXPECT_EQ(CoinsOf(1), 1000u);
}

TEST_F(Coins, AMarqueeLineGoesOutInTheMarqueesOwnColours) {
    // Stays empty unless the marquee step is called, which the ASSERT below checks.
    std::optional<std::pair<QString, quint32>> line;
    table.app.noticeSteps.marquee = [&line](const QString& text, quint32 colour) {
        line = std::pair{text, colour};
    };
    table.Receive(ServerPacket(MSG_MARQUEE).Set("text", QStringLiteral("恭喜 a 赢得大奖")));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->first, QStringLiteral("恭喜 a 赢得大奖"));
    EXPECT_EQ(line->second, 0u);
}

} // namespace
} // namespace corvana
