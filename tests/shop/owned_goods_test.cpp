// What the player owns: the goods list and updates from the server through the real dispatcher,
// the goods button, the window's redraw step and the stacks of the goods window.
#include "protocol/goods_messages.h"
#include "protocol/message_catalogue.h"
#include "shop/goods_requests.h"
#include "shop/owned_goods.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/table_server.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::ServerPacket;

// A catalogue whose entry k (from 1) has the id ids[k - 1].
void SetCatalogue(GoodsState& goods, std::initializer_list<qint32> ids) {
    goods.GoodsInfo.assign(1, GoodsEntry{});
    for (qint32 id : ids) {
        GoodsEntry entry;
        entry.PId = id;
        goods.GoodsInfo.push_back(entry);
    }
}

struct StackCase {
    const char* label;
    std::vector<OwnedGoods> owned;
    std::vector<std::pair<qint32, qint32>> stacks; // (id, count)
};

class GoodsStacks : public testing::TestWithParam<StackCase> {};

TEST_P(GoodsStacks, HoldAtMost999999PiecesOfKnownGoods) {
    GoodsState goods;
    goods.MyGoods = GetParam().owned;
    goods.MyGoodsStacks = {{9, 9, 9}}; // rebuilt, not added to
    splitGoodsInfo(goods);
    std::vector<std::pair<qint32, qint32>> stacks;
    for (const OwnedGoods& stack : goods.MyGoodsStacks)
        stacks.emplace_back(stack.Id, stack.Count);
    EXPECT_EQ(stacks, GetParam().stacks);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, GoodsStacks,
    testing::Values(StackCase{"None", {}, {}}, StackCase{"OneStack", {{3, 250, 1}}, {{3, 250}}},
                    StackCase{"ExactlyFull", {{3, 999999, 1}}, {{3, 999999}}},
                    StackCase{"FullThenRest", {{3, 1000000, 1}}, {{3, 999999}, {3, 1}}},
                    StackCase{"TwoFull", {{3, 1999998, 1}}, {{3, 999999}, {3, 999999}}},
                    StackCase{"UnknownAndEmptySkipped",
                              {{4, 5, 0}, {5, 0, 2}, {6, -3, 2}, {7, 2, 3}},
                              {{7, 2}}},
                    StackCase{"InOrder", {{7, 2, 3}, {3, 1, 1}}, {{7, 2}, {3, 1}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GoodsStacks, StopAtTheMostTheWindowCanPage) {
    GoodsState goods;
    for (qint32 id = 1; id <= 200; ++id)
        goods.MyGoods.push_back({id, std::numeric_limits<qint32>::max(), 1});
    splitGoodsInfo(goods);
    EXPECT_EQ(goods.MyGoodsStacks.size(), kMaxGoodsStacks);
}

struct UpdateCase {
    const char* label;
    std::pair<qint32, qint32> update;             // (id, count)
    std::vector<std::pair<qint32, qint32>> owned; // after, (id, count)
};

class GoodsUpdate : public testing::TestWithParam<UpdateCase> {};

TEST_P(GoodsUpdate, ChangesTheFirstEntryOfTheId) {
    GoodsState goods;
    SetCatalogue(goods, {3, 5});
    goods.MyGoods = {{3, 10, 1}, {7, 1, 0}, {3, 20, 1}};
    ApplyGoodsUpdate(goods, GetParam().update.first, GetParam().update.second);
    std::vector<std::pair<qint32, qint32>> owned;
    for (const OwnedGoods& g : goods.MyGoods)
        owned.emplace_back(g.Id, g.Count);
    EXPECT_EQ(owned, GetParam().owned);
}

INSTANTIATE_TEST_SUITE_P(
    Updates, GoodsUpdate,
    testing::Values(UpdateCase{"NewCount", {3, 15}, {{3, 15}, {7, 1}, {3, 20}}},
                    UpdateCase{"ZeroRemoves", {3, 0}, {{7, 1}, {3, 20}}},
                    UpdateCase{"UnknownAdded", {5, 4}, {{3, 10}, {7, 1}, {3, 20}, {5, 4}}},
                    UpdateCase{"UnknownZeroIgnored", {5, 0}, {{3, 10}, {7, 1}, {3, 20}}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(GoodsUpdate, AnAddedGoodsFindsItsCatalogueEntry) {
    GoodsState goods;
    SetCatalogue(goods, {3, 5, 5});
    ApplyGoodsUpdate(goods, 5, 4);
    ASSERT_EQ(goods.MyGoods.size(), 1u);
    EXPECT_EQ(goods.MyGoods[0].CatIndex, 2);
}

// A stake of one cigarette declared.
GamePacket DefaultStakePacket() {
    GamePacket stake{};
    stake[kTypeByte] = MSG_BUY_GOODS;
    stake[16] = 3;
    stake[17] = 3;
    stake[21] = 1;
    return stake;
}

// The goods messages arriving from the table server on loopback, through the pump and the
// dispatcher the program assembles.
class GoodsMessages : public testing::Test {
protected:
    void SetUp() override {
        SetCatalogue(table.state.goods, {3, 9, 3});
        table.app.goodsSteps.goodsChanged = [this] {
            redraws.push_back(table.state.goods.MyGoodsStacks.size());
        };
    }

    void Serve(test::TableScript script) {
        test::TableServer server(std::move(script));
        ASSERT_TRUE(server.Listen());
        table.ConnectPumped(server.Port());
        ASSERT_TRUE(table.PumpUntil([&] { return server.IsFinished(); }));
        ASSERT_TRUE(server.Succeeded()) << server.Failures().join(u'\n').toStdString();
        ASSERT_TRUE(table.PumpUntil([&] { return redraws.size() >= expectedRedraws; }));
    }

    test::TableFixture table{test::kLargeTableScreen};
    std::vector<size_t> redraws; // the stack count at each redraw
    size_t expectedRedraws = 0;
};

TEST_F(GoodsMessages, TheListReplacesTheOwnedGoodsAndShowsTheGoodsButton) {
    table.state.goods.MyGoods = {{8, 8, 0}};
    table.form.Bank.hide();
    table.form.Bank.setEnabled(false);
    expectedRedraws = 1;
    Serve({test::SendStep{ServerPacket(MSG_GOODS_LIST)
                              .Set("n", 3)
                              .Set("id", 0, 3)
                              .Set("count", 0, 1000001)
                              .Set("id", 1, 44)
                              .Set("count", 1, 6)
                              .Set("id", 2, 9)
                              .Set("count", 2, 2)},
           // Then the client declares the saved stake (none saved: 1) and asks for the jackpot
           // of its room.
           test::ExpectPacket(DefaultStakePacket()),
           test::ExpectPacket(BuildPrizePoolRequestPacket())});
    const std::vector<OwnedGoods>& owned = table.state.goods.MyGoods;
    ASSERT_EQ(owned.size(), 3u);
    EXPECT_EQ(owned[0].CatIndex, 1); // the first of the two entries with id 3
    EXPECT_EQ(owned[1].CatIndex, 0);
    EXPECT_EQ(owned[2].CatIndex, 2);
    EXPECT_EQ(GetMyGoodsNum(owned, 3), 1000001);
    EXPECT_FALSE(table.form.Bank.isHidden());
    EXPECT_TRUE(table.form.Bank.isEnabled());
    // Split before the redraw: 999999 + 2 of id 3, then 2 of id 9; id 44 is unknown.
    EXPECT_EQ(redraws, std::vector<size_t>{3});
}

TEST_F(GoodsMessages, TheListRaisesTheGoodsButtonOnlyWhenItWasHiddenOrDisabled) {
    QWidget* parent = table.form.Bank.parentWidget();
    ASSERT_NE(parent, nullptr);
    QWidget cover(parent); // a sibling above the button
    cover.show();
    cover.raise();
    const auto top = [&] {
        return parent->children().indexOf(&table.form.Bank) > parent->children().indexOf(&cover);
    };
    table.form.Bank.show();
    table.form.Bank.setEnabled(true);
    table.Receive(ServerPacket(MSG_GOODS_LIST));
    EXPECT_FALSE(top());

    table.form.Bank.setEnabled(false);
    table.Receive(ServerPacket(MSG_GOODS_LIST));
    EXPECT_TRUE(top());
    EXPECT_TRUE(table.form.Bank.isEnabled());
    EXPECT_EQ(redraws.size(), 2u);
}

// A count whose top byte is 0x80 or more is a fault of the message: the list keeps the entries
// before it and the places it made for the rest, an update changes nothing, and neither goes on
// to the goods window, the bar's count or the stake.
TEST_F(GoodsMessages, ACountWithItsTopByteSetEndsTheMessage) {
    const struct {
        const char* name;
        ServerPacket packet;
        std::vector<std::pair<qint32, qint32>> owned; // after, (id, count)
    } cases[] = {
        {"list",
         ServerPacket(MSG_GOODS_LIST)
             .Set("n", 3)
             .Set("id", 0, 9)
             .Set("count", 0, 2)
             .Set("id", 1, 3)
             .Set("count", 1, -7)
             .Set("id", 2, 3)
             .Set("count", 2, 5),
         {{9, 2}, {0, 0}, {0, 0}}},
        {"update",
         ServerPacket(MSG_GOODS_UPDATE).Set("id", 3).Set("count", -2147483647 - 1),
         {{3, 4}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        table.state.goods.MyGoods = {{3, 4, 1}};
        table.form.Lb_mysmoke.setCaption(QStringLiteral("4"));
        table.form.Txt_chip.setText(QStringLiteral("2"));
        redraws.clear();
        table.state.net.SendPending = false;
        table.Receive(c.packet);
        std::vector<std::pair<qint32, qint32>> owned;
        for (const OwnedGoods& g : table.state.goods.MyGoods)
            owned.emplace_back(g.Id, g.Count);
        EXPECT_EQ(owned, c.owned);
        EXPECT_TRUE(redraws.empty());
        EXPECT_EQ(table.form.Lb_mysmoke.Caption(), QStringLiteral("4"));
        EXPECT_EQ(table.form.Txt_chip.text(), QStringLiteral("2"));
        EXPECT_FALSE(table.state.net.SendPending) << "nothing asked for, no stake declared";
    }
}

TEST_F(GoodsMessages, AnUpdateChangesOneGoodsAndRedraws) {
    expectedRedraws = 3;
    Serve({test::SendStep{
               ServerPacket(MSG_GOODS_LIST).Set("n", 1).Set("id", 0, 3).Set("count", 0, 5)},
           test::SendStep{ServerPacket(MSG_GOODS_UPDATE).Set("id", 9).Set("count", 2000000)},
           test::SendStep{ServerPacket(MSG_GOODS_UPDATE).Set("id", 3).Set("count", 0)}});
    const std::vector<OwnedGoods>& owned = table.state.goods.MyGoods;
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned[0].Id, 9);
    EXPECT_EQ(owned[0].CatIndex, 2);
    EXPECT_EQ(redraws, (std::vector<size_t>{1, 4, 3}));
}

} // namespace
} // namespace corvana
