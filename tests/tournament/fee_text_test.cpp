// The fee text of a definition, built against a small goods catalogue.
#include "support/goods_entries.h"
#include "tournament/fee_text.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

GoodsState Catalogue() {
    // Goods 7 twice: the first entry names it.
    return test::CatalogueOf({{7, "香烟", "包"}, {9, "话费", "元"}, {7, "别的", "个"}});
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
    const GoodsState goods = Catalogue();
    for (const auto& c : cases)
        EXPECT_EQ(BuildFeeText(QString::fromUtf8(c.ex), goods), QString::fromUtf8(c.text)) << c.ex;
}

} // namespace
} // namespace corvana
