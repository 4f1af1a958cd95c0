// The fee text and the prize table of a definition, built against a small goods catalogue.
#include "tournament/match_def_texts.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Checks how BuildFeeText and BuildPrizeTab turn ';'-separated id:amount items into display text,
// using a catalogue made by Goods and Catalogue; fee text names goods without their unit, while
// prize text puts the unit before the name.
GoodsEntry Goods(qint32 id, const char* name, const char* unit) {
    GoodsEntry entry;
    entry.PId = id;
    entry.na = QString::fromUtf8(name);
    entry.un = QString::fromUtf8(unit);
    return entry;
}

GoodsState Catalogue() {
    GoodsState goods;
    goods.GoodsInfo.resize(1); // entry 0 is never goods
    goods.GoodsInfo.push_back(Goods(7, "香烟", "包"));
    goods.GoodsInfo.push_back(Goods(9, "话费", "元"));
    // Two entries share id 7; the expected 3香烟 for 07:3 shows that lookup takes the first one and
    // reads the id as a number, so the leading zero is ignored.
    goods.GoodsInfo.push_back(Goods(7, "别的", "个"));
    return goods;
}

TEST(FeeText, JoinsTheItemsUpToTheFirstEmptyOrMalformedOne) {
    const struct {
        const char* ex;
        const char* text;
    } cases[] = {
        {"g:500;7:2", "500金币+2香烟"},
        {"g:500;;7:2", "500金币"},
        {" 9:30 ;g:1", "30话费+1金币"},
        {"8:1;g:5", "5金币"}, // goods 8 is not in the catalogue
        {"g:5;g:6:7;9:1", "5金币"},
        {"07:3", "3香烟"},
        {"", ""},
        {"G:5", ""},
    };
    // An empty item ends the text, spaces around items are trimmed, an id missing from the
    // catalogue is skipped without ending the text, an item with two colons ends it, and uppercase
    // G is not read as g.
    const GoodsState goods = Catalogue();
    for (const auto& c : cases)
        EXPECT_EQ(BuildFeeText(QString::fromUtf8(c.ex), goods), QString::fromUtf8(c.text)) << c.ex;
}

TEST(PrizeTab, OneColumnPerGroupWithRankPrizeAndJade) {
    const struct {
        const char* pz;
        std::vector<std::array<const char*, 3>> columns;
    } cases[] = {
        {"1;g:1000;1:0.5|2-3;g:500",
         {{"第1名", "1000金币+翡翠奖励×0.5", "0.5"}, {"第2-3名", "500金币", ""}}},
        {"1;g:0;g:-5;7:2", {{"第1名", "2包香烟", ""}}},
        {"1;1:0.5;1:0.25", {{"第1名", "翡翠奖励×0.5+翡翠奖励×0.25", "0.25"}}},
        {"1;|2;g:5", {{"第1名", "", ""}, {"", "", ""}}},
        {"1;g:5|", {{"第1名", "5金币", ""}, {"", "", ""}}},
        {"1;g:5|  |3;g:1", {{"第1名", "5金币", ""}, {"", "", ""}, {"", "", ""}}},
        {"1;g:5;bad;g:6|2;8:1;9:2", {{"第1名", "5金币", ""}, {"第2名", "2元话费", ""}}},
        {";g:5|2;g:1", {{"", "", ""}, {"", "", ""}}},
        {"1|2;g:1", {{"", "", ""}, {"", "", ""}}},
    };
    // Each '|' group gives one column; amounts of 0 or below are dropped, and Jade holds the
    // group's last 1: amount; an empty or bare first group blanks every column, an empty later
    // group or one with no items ends the table, and a malformed item ends only its own group.
    const GoodsState goods = Catalogue();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pz);
        const std::vector<PrizeColumn> table = BuildPrizeTab(QString::fromUtf8(c.pz), goods);
        ASSERT_EQ(table.size(), c.columns.size());
        for (size_t j = 0; j < table.size(); ++j) {
            EXPECT_EQ(table[j].Rank, QString::fromUtf8(c.columns[j][0])) << j;
            EXPECT_EQ(table[j].Prize, QString::fromUtf8(c.columns[j][1])) << j;
            EXPECT_EQ(table[j].Jade, QString::fromUtf8(c.columns[j][2])) << j;
        }
    }
}

} // namespace
} // namespace corvana
