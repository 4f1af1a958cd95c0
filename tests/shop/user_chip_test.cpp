#include "platform/ini_file.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"
#include "shop/goods_requests.h"
#include "shop/user_chip.h"
#include "state/client_state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace corvana {
namespace {

const QString kUser = QStringLiteral("东风ab");

// What the client has queued: (kind, goods id, count) of every purchase message.
struct Purchase {
    quint8 kind;
    qint32 goodsId;
    qint32 count;
    bool operator==(const Purchase&) const = default;
};

std::vector<Purchase> Queued(NetState& net) {
    std::vector<Purchase> sent;
    while (HeldBytes(net.sendRing) >= kPacketSize) {
        const GamePacket packet = TakePacket(net.sendRing);
        EXPECT_EQ(packet[kTypeByte], MSG_BUY_GOODS);
        sent.push_back({packet[16], ReadI32Le(packet, 17), ReadI32Le(packet, 21)});
    }
    return sent;
}

class UserChipTest : public testing::Test {
protected:
    UserChipTest() {
        state.shop.UserStakeFile = dir.filePath("userinfo.ini");
        state.seats[0].UserName = kUser;
    }

    // The saved-stakes file with "num" and the entries (user name, stake) in order.
    void WriteStakes(const QString& num, const QList<std::pair<QString, QString>>& entries) {
        QList<classIniFile::IniEntry> keys{{QStringLiteral("num"), num}};
        for (int i = 0; i < entries.size(); ++i) {
            keys.append({QStringLiteral("username%1").arg(i + 1), entries[i].first});
            keys.append({QStringLiteral("chip%1").arg(i + 1), entries[i].second});
        }
        classIniFile ini;
        ini.setINIFileName(state.shop.UserStakeFile);
        ini.WriteIniKeys(QStringLiteral("user"), keys);
    }

    qint16 SavedStake() const { return GetUserChip(state.shop.UserStakeFile, kUser); }

    QTemporaryDir dir;
    ClientState state;
};

TEST_F(UserChipTest, SavedStakeIsReadForTheOwnUserAndOneWhenUnusable) {
    EXPECT_EQ(SavedStake(), 1) << "no file";
    struct Case {
        const char* what;
        QString num;
        QList<std::pair<QString, QString>> entries;
        qint16 stake;
    };
    const Case cases[] = {
        {"second entry", "2", {{"西风", "9"}, {kUser, "7"}}, 7},
        {"first equal entry wins", "2", {{kUser, "4"}, {kUser, "8"}}, 4},
        {"names compared with case", "1", {{QStringLiteral("东风AB"), "5"}}, 1},
        {"entries beyond num unread", "1", {{"西风", "9"}, {kUser, "7"}}, 1},
        {"num not a number", "many", {{kUser, "7"}}, 1},
        {"num far too large", "99999999999", {{kUser, "6"}}, 6},
        {"leading digits", "1", {{kUser, "12abc"}}, 12},
        {"blanks ignored", "1", {{kUser, "1 5"}}, 15},
        {"half to even, down", "1", {{kUser, "2.5"}}, 2},
        {"half to even, up", "1", {{kUser, "3.5"}}, 4},
        {"zero", "1", {{kUser, "0"}}, 1},
        {"negative", "1", {{kUser, "-3"}}, 1},
        {"empty", "1", {{kUser, ""}}, 1},
        {"largest", "1", {{kUser, "32767"}}, 32767},
        {"too large", "1", {{kUser, "32768"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStakes(c.num, c.entries);
        EXPECT_EQ(SavedStake(), c.stake);
    }
}

TEST_F(UserChipTest, StakeIsLimitedByTheOwnedGoodsAndDeclaredWhenChangedOrForced) {
    struct Case {
        const char* what;
        qint32 owned; // 0: no goods list entry
        QString saved;
        qint32 before;
        bool force;
        qint32 box;
        std::optional<qint32> declared;
    };
    const Case cases[] = {
        {"none owned", 0, "5", 3, true, 0, std::nullopt},
        {"changed", 10, "7", 0, false, 7, 7},
        {"unchanged", 10, "7", 7, false, 7, std::nullopt},
        {"unchanged but forced", 10, "7", 7, true, 7, 7},
        {"saved above owned", 5, "8", 0, false, 1, 1},
        {"saved equal to owned", 5, "5", 0, false, 5, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteStakes("1", {{kUser, c.saved}});
        state.goods.MyGoods.clear();
        if (c.owned > 0)
            state.goods.MyGoods = {{7, 100}, {kCigarettes, c.owned}};
        state.shop.StakeBox = c.before;
        ApplyUserChip(state, c.force);
        EXPECT_EQ(state.shop.StakeBox, c.box);
        std::vector<Purchase> expected;
        if (c.declared)
            expected.push_back({3, kCigarettes, *c.declared});
        EXPECT_EQ(Queued(state.net), expected);
    }
}

TEST_F(UserChipTest, SettlementSendsThePendingOrderThenDeclaresTheStake) {
    WriteStakes("1", {{kUser, "6"}});
    state.goods.MyGoods = {{kCigarettes, 20}};
    state.shop.g_can_buy_flg = true;
    state.shop.g_buy_smoke_num = 250;
    SendSettlementOrders(state);
    EXPECT_EQ(Queued(state.net), (std::vector<Purchase>{{2, 3, 250}, {3, 3, 6}}));
    EXPECT_FALSE(state.shop.g_can_buy_flg);
    EXPECT_EQ(state.shop.g_buy_smoke_num, 0);

    // The next message of the same settlement declares the stake again, unchanged as it is.
    SendSettlementOrders(state);
    EXPECT_EQ(Queued(state.net), (std::vector<Purchase>{{3, 3, 6}}));
}

TEST_F(UserChipTest, StakeJustAppliedByTheGoodsMessagesIsLeftAloneOnce) {
    WriteStakes("1", {{kUser, "6"}});
    state.goods.MyGoods = {{kCigarettes, 20}};
    state.shop.SkipStakeResend = true;
    SendSettlementOrders(state);
    EXPECT_TRUE(Queued(state.net).empty());
    EXPECT_FALSE(state.shop.SkipStakeResend);
    SendSettlementOrders(state);
    EXPECT_EQ(Queued(state.net), (std::vector<Purchase>{{3, 3, 6}}));
}

} // namespace
} // namespace corvana
