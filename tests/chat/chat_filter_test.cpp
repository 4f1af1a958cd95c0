// The chat filter: one pass per word in the table's order, letter case counting.
#include "chat/chat_filter.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

struct FilterCase {
    const char* name;
    const char16_t* text;
    const char16_t* filtered;
    friend void PrintTo(const FilterCase& c, std::ostream* os) { *os << c.name; }
};

class Filter : public testing::TestWithParam<FilterCase> {};

TEST_P(Filter, DeletesTheListedWords) {
    EXPECT_EQ(FiltChatText(QString::fromUtf16(GetParam().text)),
              QString::fromUtf16(GetParam().filtered));
}

INSTANTIATE_TEST_SUITE_P(
    Words, Filter,
    testing::Values(
        // The inner copy goes; what closes up around it is the word again, and stays.
        FilterCase{"OnePassPerWord", u"他他妈的妈的", u"他妈的"},
        // A later word's deletion does not bring an earlier word back into play.
        FilterCase{"EarlierWordsAreNotLookedForAgain", u"他她妈的妈的", u"他妈的"},
        FilterCase{"CapitalsAreKept", u"SHIT happens", u"SHIT happens"},
        FilterCase{"TwiceWithABlankLeavesTheBlank", u"fuck fuck", u" "},
        FilterCase{"TheLongerWordGoesWhole", u"你这婊子养的东西", u"你这东西"},
        FilterCase{"TheShorterWordAlone", u"婊子们", u"们"},
        FilterCase{"SeveralWordsInOneLine", u"黄色色情shit!", u"!"},
        FilterCase{"AdjacentCopies", u"shitshitshit", u""},
        FilterCase{"AWordSplitByABlankStays", u"他妈 的", u"他妈 的"},
        FilterCase{"EmptyText", u"", u""},
        FilterCase{"CleanTextUnchanged", u"  好牌！Nice game, 朋友 ", u"  好牌！Nice game, 朋友 "}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana
