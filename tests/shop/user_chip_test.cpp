/*
 * Tests how a per-user stake is read from and written to the stakes INI file, and how the client
 * applies that stake to the stake box and queues it as a purchase message. Every test goes through
 * StakeTable: WriteStakes lays down the "user" section with num, usernameN and chipN keys,
 * GetUserChip and SaveUserChip work on that file, and Purchases drains the send ring so that a
 * test sees only what its own step queued. ApplyUserChip and SendSettlementOrders read owned
 * goods, the room table and shop flags from the table's state, so each case sets these before the
 * call.
 */
#include "shop/stake_fixture.h"
#include "shop/user_chip.h"
#include "table/table_pictures.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace corvana {
namespace {

using test::Purchase;

class UserChipTest : public testing::Test {
protected:
    // Stakes are always read for the fixture's kUser, so each case writes entries under that name
    // or a near miss of it.
    qint16 SavedStake() const { return GetUserChip(table.StakeFile(), kUser); }

    test::StakeTable table;
    const QString kUser = test::StakeTable::kUser;
};

TEST_F(UserChipTest, SavedStakeIsReadForTheOwnUserAndOneWhenUnusable) {
    EXPECT_EQ(SavedStake(), 1) << "no file";
    struct Case {
        const char* what;
        QString num;
        QList<std::pair<QString, QString>> entries;
        qint16 stake;
    };
    // A stake counts only in 1..32767 after parsing keeps leading digits, drops inner blanks and
    // rounds halves to even ("2.5" gives 2, "3.5" gives 4); any other value, or no matching entry,
    // gives 1. num limits how many entries are searched, yet a non-numeric num gives 1 while an
    // oversized one still finds entry 1. Saved names are trimmed, but case matters.
    const Case cases[] = {
        {"second entry", "2", {{"西风", "9"}, {kUser, "7"}}, 7},
        {"first equal entry wins", "2", {{kUser, "4"}, {kUser, "8"}}, 4},
        {"names compared with case", "1", {{QStringLiteral("东风AB"), "5"}}, 1},
        {"blanks around the saved name", "1", {{QStringLiteral("  东风ab "), "5"}}, 5},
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
        // WriteStakes removes the file first, so no entry from an earlier case is left behind.
        table.WriteStakes(c.num, c.entries);
        EXPECT_EQ(SavedStake(), c.stake);
    }
    EXPECT_EQ(GetUserChip(table.StakeFile(), kUser + QStringLiteral(" ")), 1)
        << "a trailing blank of the own name is no other user";
}

// Each case saves stake 7, and expected lists the whole file afterwards, so an update in place is
// told apart from an append.
TEST_F(UserChipTest, SavingUpdatesTheOwnEntryOrAppendsOne) {
    struct Case {
        const char* what;
        std::optional<QString> num; // no file at all when empty
        QList<std::pair<QString, QString>> entries;
        QString user;
        // What the file holds afterwards: "num", then user name and stake of every entry.
        QString expectedNum;
        QList<std::pair<QString, QString>> expected;
    };
    const QString blank = kUser + QStringLiteral(" ");
    // For example, two entries and a new user give num 3 with the user third; a non-numeric num is
    // treated as an empty file, so num becomes 1 and entry 1 is overwritten; a trailing-blank name
    // finds its entry and is stored trimmed, with num still 1.
    const Case cases[] = {
        {"missing file", std::nullopt, {}, kUser, "1", {{kUser, "7"}}},
        {"new user",
         "2",
         {{"西风", "9"}, {"南风", "4"}},
         kUser,
         "3",
         {{"西风", "9"}, {"南风", "4"}, {kUser, "7"}}},
        {"update in place",
         "2",
         {{"西风", "9"}, {kUser, "4"}},
         kUser,
         "2",
         {{"西风", "9"}, {kUser, "7"}}},
        {"case-sensitive match",
         "1",
         {{"东风AB", "9"}},
         kUser,
         "2",
         {{"东风AB", "9"}, {kUser, "7"}}},
        {"trailing blank finds its entry", "1", {{blank, "4"}}, blank, "1", {{kUser, "7"}}},
        {"count not a number", "many", {{"西风", "9"}}, kUser, "1", {{kUser, "7"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is removed even in cases that write one, so the "missing file" case really
        // starts without a file.
        QFile::remove(table.StakeFile());
        if (c.num)
            table.WriteStakes(*c.num, c.entries);
        SaveUserChip(table.StakeFile(), c.user, 7);
        EXPECT_EQ(table.StakeKey("num"), c.expectedNum);
        for (int i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(table.StakeKey(QStringLiteral("username%1").arg(i + 1)), c.expected[i].first);
            EXPECT_EQ(table.StakeKey(QStringLiteral("chip%1").arg(i + 1)), c.expected[i].second);
        }
    }
}

TEST_F(UserChipTest, SavingTheSameBlankNameTwiceKeepsOneEntry) {
    const QString blank = kUser + QStringLiteral(" ");
    // The second save must find the entry made by the first, so num stays 1 and the later stake 5
    // is read back.
    SaveUserChip(table.StakeFile(), blank, 3);
    SaveUserChip(table.StakeFile(), blank, 5);
    EXPECT_EQ(table.StakeKey("num"), "1");
    EXPECT_EQ(GetUserChip(table.StakeFile(), blank), 5);
}

TEST_F(UserChipTest, NothingIsSavedForANameWithALineBreakOrIntoAFullFile) {
    // Names containing either \n or \r are refused without even creating the file, since either
    // character would split an INI line.
    for (const QString& name : {QStringLiteral("东风\nab"), QStringLiteral("东风\rab")}) {
        SaveUserChip(table.StakeFile(), name, 7);
        EXPECT_FALSE(QFile::exists(table.StakeFile()));
    }
    // num alone decides whether the file is full: it holds a single entry, yet num equal to
    // kMaxStakeEntries blocks an append, so num stays the same and no usernameN appears past the
    // limit.
    table.WriteStakes(QString::number(kMaxStakeEntries), {{"西风", "9"}});
    SaveUserChip(table.StakeFile(), kUser, 7);
    EXPECT_EQ(table.StakeKey("num"), QString::number(kMaxStakeEntries));
    EXPECT_EQ(table.StakeKey(QStringLiteral("username%1").arg(kMaxStakeEntries + 1)), "");
    // An entry of a full file is still updated.
    SaveUserChip(table.StakeFile(), "西风", 8);
    EXPECT_EQ(table.StakeKey("chip1"), "8");
}

TEST_F(UserChipTest, TheBoxTakesTheSavedStakeWithinTheOwnedCountAndDeclaresItWhenChangedOrForced) {
    struct Case {
        const char* what;
        qint32 owned; // 0: no goods list entry
        QString saved;
        QString before;
        bool force;
        QString box;
        std::optional<qint32> declared;
        bool purchaseOpens;
    };
    // The box shows the saved stake if it is within the owned count and otherwise 1 (saved 8 with
    // 5 owned gives 1); with none owned the box shows 0 and nothing is queued. A declaration is a
    // kind-3 purchase of kCigarettes with the box value, queued only when the value changed or
    // force is set. In these cases the purchase panel opens when none are owned or the stake
    // equals the owned count.
    const Case cases[] = {
        {"none owned", 0, "5", "3", true, "0", std::nullopt, true},
        {"changed", 10, "7", "", false, "7", 7, false},
        {"unchanged", 10, "7", "7", false, "7", std::nullopt, false},
        {"unchanged but forced", 10, "7", "7", true, "7", 7, false},
        {"saved above owned", 5, "8", "", false, "1", 1, false},
        {"saved equal to owned", 5, "5", "", false, "5", 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table.WriteStakes("1", {{kUser, c.saved}});
        // Owned goods are set before the box text and changed to the case's count afterwards, so
        // "before" is written while goods exist.
        table.SetOwned(10);
        table.form.Txt_chip.setText(c.before);
        table.SetOwned(c.owned);
        // Earlier messages are drained and the counter is zeroed, so only what ApplyUserChip does
        // is compared.
        table.Purchases();
        table.purchaseOpened = 0;
        ApplyUserChip(table.form, table.state, c.force);
        EXPECT_EQ(table.Box(), c.box);
        std::vector<Purchase> expected;
        if (c.declared)
            expected.push_back({3, kCigarettes, *c.declared});
        EXPECT_EQ(table.Purchases(), expected);
        EXPECT_EQ(table.purchaseOpened > 0, c.purchaseOpens);
    }
}

TEST_F(UserChipTest, TheRoomLimitLowersTheAppliedStakeBeforeItIsDeclared) {
    // The expected results show the second row's limit 3 lowering the saved 7, both in the box and
    // in the declaration {3, 3, 3}; SetRoom clears RoomChipMax so the limit is looked up again.
    table.SetRoom(65536 * 2, {{}, {"2", 3}});
    table.WriteStakes("1", {{kUser, "7"}});
    table.SetOwned(10);
    ApplyUserChip(table.form, table.state, false);
    EXPECT_EQ(table.Box(), "3");
    EXPECT_EQ(table.Purchases(), (std::vector<Purchase>{{3, 3, 3}}));
}

TEST_F(UserChipTest, SettlementSendsThePendingOrderEnablesTheConfirmButtonThenDeclaresTheStake) {
    table.WriteStakes("1", {{kUser, "6"}});
    table.SetOwned(20);
    table.Purchases();
    ImageControl& confirm = table.form.Img_chip_bt;
    // The confirm button is put in its disabled look (Tag "2", picture 654), so the test can see
    // the settlement restore it to enabled, Tag "0" and picture 652.
    confirm.setEnabled(false);
    confirm.setTag("2");
    LoadGifPicture(confirm, 654);
    table.state.shop.g_can_buy_flg = true;
    table.state.shop.g_buy_smoke_num = 250;
    SendSettlementOrders(table.form, table.state);
    // The pending order (kind 2, 250 goods) goes before the stake declaration (kind 3, stake 6),
    // and clearing the flag and count keeps the order from being sent again.
    EXPECT_EQ(table.Purchases(), (std::vector<Purchase>{{2, 3, 250}, {3, 3, 6}}));
    EXPECT_FALSE(table.state.shop.g_can_buy_flg);
    EXPECT_EQ(table.state.shop.g_buy_smoke_num, 0);
    EXPECT_TRUE(confirm.isEnabled());
    EXPECT_EQ(confirm.Tag(), "0");
    EXPECT_EQ(test::ImageOf(confirm.Picture()), test::ImageOf(GetResPicture(652, u"GIF")));

    // The next message of the same settlement declares the stake again, unchanged as it is.
    SendSettlementOrders(table.form, table.state);
    EXPECT_EQ(table.Purchases(), (std::vector<Purchase>{{3, 3, 6}}));
}

TEST_F(UserChipTest, StakeJustAppliedByTheGoodsMessagesIsLeftAloneOnce) {
    table.WriteStakes("1", {{kUser, "6"}});
    table.SetOwned(20);
    table.Purchases();
    // SkipStakeResend suppresses the declaration for exactly one settlement and clears itself, so
    // the next settlement declares stake 6 again.
    table.state.shop.SkipStakeResend = true;
    SendSettlementOrders(table.form, table.state);
    EXPECT_TRUE(table.Purchases().empty());
    EXPECT_FALSE(table.state.shop.SkipStakeResend);
    SendSettlementOrders(table.form, table.state);
    EXPECT_EQ(table.Purchases(), (std::vector<Purchase>{{3, 3, 6}}));
}

} // namespace
} // namespace corvana
