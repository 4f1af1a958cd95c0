// The match list's page arithmetic: five rows a page, requests before the first or past the last
// page land on the nearest page.
#include "tournament/match_list_paging.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(ClampMatchListPage, LandsOnAnExistingPageOfFiveRows) {
    const struct {
        int rows;
        qint16 asked;
        qint16 page;
        int first;
        int pages;
    } cases[] = {
        {1, 1, 1, 1, 1},  {5, 1, 1, 1, 1},   {5, 2, 1, 1, 1},       {6, 1, 1, 1, 2},
        {6, 2, 2, 6, 2},  {6, 0, 1, 1, 2},   {6, -4, 1, 1, 2},      {6, 9, 2, 6, 2},
        {10, 3, 2, 6, 2}, {11, 3, 3, 11, 3}, {11, 32767, 3, 11, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows, page " << c.asked);
        const MatchListPage shown = ClampMatchListPage(c.asked, c.rows);
        EXPECT_EQ(shown.page, c.page);
        EXPECT_EQ(shown.first, c.first);
        EXPECT_EQ(shown.pages, c.pages);
    }
}

} // namespace
} // namespace corvana
