// The prize table texts of a definition, read from its prize text (`pz`).
#include "support/goods_entries.h"
#include "tournament/prize_table_text.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

GoodsState Catalogue() {
    return test::CatalogueOf({{7, "玫瑰", "朵"}, {9, "奖杯", "个"}});
}

struct ColumnText {
    const char* rank;
    const char* prize;
    const char* share;
};

struct PzCase {
    const char* pz;
    std::vector<ColumnText> columns;
};

TEST(PrizeTableText, GroupsBecomeRankLabelsAndJoinedPrizeTexts) {
    const PzCase cases[] = {
        {"1;g:1000;1:0.5|2-3;g:500",
         {{"第1名", "1000金币+翡翠奖励×0.5", "0.5"}, {"第2-3名", "500金币", ""}}},
        {"1;7:3;9:1", {{"第1名", "3朵玫瑰+1个奖杯", ""}}},
        {"1;8:3;g:10", {{"第1名", "10金币", ""}}},          // goods the catalogue lacks
        {"1;g:0;g:-5;1:0;g:20", {{"第1名", "20金币", ""}}}, // amounts not above 0
        {"1;1:0.2;1:0.1", {{"第1名", "翡翠奖励×0.2+翡翠奖励×0.1", "0.1"}}},
        {"4-10;1.0:0.05", {{"第4-10名", "翡翠奖励×0.05", "0.05"}}},
        {" 1;g:5 |2;g:1", {{"第1名", "5金币", ""}, {"第2名", "1金币", ""}}},
        // An item that is not a pair ends its group's items; the next group is still read.
        {"1;g:5;bad;g:6|2;g:1", {{"第1名", "5金币", ""}, {"第2名", "1金币", ""}}},
        // A malformed group ends the reading, leaving it and the later ones empty.
        {"1;g:5||3;g:1", {{"第1名", "5金币", ""}, {"", "", ""}, {"", "", ""}}},
        {"1;g:5|2|3;g:1", {{"第1名", "5金币", ""}, {"", "", ""}, {"", "", ""}}},
        {"1;g:5|;g:2", {{"第1名", "5金币", ""}, {"", "", ""}}},
        {"1;;g:5|2;g:1", {{"第1名", "", ""}, {"", "", ""}}},
        {"", {{"", "", ""}}},
    };
    const GoodsState goods = Catalogue();
    for (const auto& c : cases) {
        const PrizeTable table = PrizeTableFromPz(QString::fromUtf8(c.pz), goods);
        ASSERT_EQ(table.size(), c.columns.size()) << c.pz;
        for (std::size_t j = 0; j < table.size(); ++j) {
            EXPECT_EQ(table[j].Rank, QString::fromUtf8(c.columns[j].rank)) << c.pz << " " << j;
            EXPECT_EQ(table[j].Prize, QString::fromUtf8(c.columns[j].prize)) << c.pz << " " << j;
            EXPECT_EQ(table[j].Share, QString::fromUtf8(c.columns[j].share)) << c.pz << " " << j;
        }
    }
}

} // namespace
} // namespace corvana
