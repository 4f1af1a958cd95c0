// The nine newest wins and the three big prizes: where each arrival goes and which win it
// pushes into the big prizes.
#include "shop/prize_ranking.h"

#include <gtest/gtest.h>
#include <vector>

namespace corvana {
namespace {

PrizeSort Win(qint32 id, quint8 category = kNeverBigPrize) {
    PrizeSort win;
    win.ID = id;
    win.Category = category;
    return win;
}

std::vector<qint32> RowIds(const PrizeRankingState& ranking) {
    std::vector<qint32> ids;
    for (int i = 1; i <= kPrizeSortRows; ++i)
        ids.push_back(ranking.prizesorts[static_cast<size_t>(i)].ID);
    return ids;
}

std::vector<qint32> BigIds(const PrizeRankingState& ranking) {
    std::vector<qint32> ids;
    for (int j = 1; j <= kBigPrizeSlots; ++j)
        ids.push_back(ranking.BigPrizes[static_cast<size_t>(j)].ID);
    return ids;
}

struct InsertCase {
    const char* what;
    std::vector<PrizeSort> arrivals;
    std::vector<qint32> rows;
    std::vector<qint32> big;
    int bigCount;
};

TEST(PrizeRanking, ArrivalsKeepTheNineNewestAndTheBigPrizesPerCategory) {
    std::vector<PrizeSort> oneToTen;
    for (int id = 1; id <= 10; ++id)
        oneToTen.push_back(Win(id, 1));
    std::vector<PrizeSort> smallOneToTen;
    for (int id = 1; id <= 10; ++id)
        smallOneToTen.push_back(Win(id));
    std::vector<PrizeSort> tenToOne(oneToTen.rbegin(), oneToTen.rend());

    const InsertCase cases[] = {
        {"out of order", {Win(3), Win(7), Win(5)}, {7, 5, 3, 0, 0, 0, 0, 0, 0}, {0, 0, 0}, 0},
        {"a known id changes nothing",
         {Win(3, 1), Win(3, 2)},
         {3, 0, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 0},
         0},
        {"ten rising: id 1 pushed out into the big prizes",
         oneToTen,
         {10, 9, 8, 7, 6, 5, 4, 3, 2},
         {1, 0, 0},
         1},
        {"ten rising, never big: nothing kept",
         smallOneToTen,
         {10, 9, 8, 7, 6, 5, 4, 3, 2},
         {0, 0, 0},
         0},
        // The tenth is older than all nine: it is offered itself, then row 9 - BigPrizeCount
        // (id 3), which replaces it as the newer of the category.
        {"ten falling: the oldest, then row 8",
         tenToOne,
         {10, 9, 8, 7, 6, 5, 4, 3, 2},
         {3, 0, 0},
         1},
    };
    for (const InsertCase& c : cases) {
        PrizeRankingState ranking;
        for (const PrizeSort& win : c.arrivals)
            InsertPrizeSort(ranking, win);
        EXPECT_EQ(RowIds(ranking), c.rows) << c.what;
        EXPECT_EQ(BigIds(ranking), c.big) << c.what;
        EXPECT_EQ(ranking.BigPrizeCount, c.bigCount) << c.what;
    }
}

TEST(PrizeRanking, ANewerBigPrizeReplacesItsCategoryAndNewCategoriesFillEmptySlots) {
    PrizeRankingState ranking;
    for (int id = 20; id < 29; ++id)
        InsertPrizeSort(ranking, Win(id));
    // Older than the nine: each goes straight to the big prizes.
    InsertPrizeSort(ranking, Win(5, 1));
    InsertPrizeSort(ranking, Win(6, 2));
    InsertPrizeSort(ranking, Win(7, 1)); // newer of category 1
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{7, 6, 0}));
    InsertPrizeSort(ranking, Win(4, 3)); // a new category, older than both
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{7, 6, 4}));
    InsertPrizeSort(ranking, Win(8, 4)); // all slots hold other categories: dropped
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{7, 6, 4}));
    InsertPrizeSort(ranking, Win(3, 2)); // older than the big prize of its category: dropped
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{7, 6, 4}));
    EXPECT_EQ(ranking.BigPrizeCount, 3);
    EXPECT_EQ(RowIds(ranking), (std::vector<qint32>{28, 27, 26, 25, 24, 23, 22, 21, 20}));
}

TEST(PrizeRanking, WithBigPrizesTheRowLeavingTheVisiblePartIsOffered) {
    PrizeRankingState ranking;
    InsertPrizeSort(ranking, Win(1, 1)); // goes to the rows
    for (int id = 10; id < 18; ++id)
        InsertPrizeSort(ranking, Win(id));
    // Nine rows: 17..10 and 1. An id of 0 is older than all and never a big prize.
    InsertPrizeSort(ranking, Win(0, 5));
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{0, 0, 0}));
    InsertPrizeSort(ranking, Win(18, 2)); // pushes id 1 (category 1) out of slot 9
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{1, 0, 0}));
    EXPECT_EQ(ranking.BigPrizeCount, 1);
    // Now slot 8 is the last visible row: the next arrival pushes the win in slot 8 (id 11,
    // category 255) into slot 9 and offers it, which keeps nothing.
    InsertPrizeSort(ranking, Win(19));
    EXPECT_EQ(RowIds(ranking), (std::vector<qint32>{19, 18, 17, 16, 15, 14, 13, 12, 11}));
    EXPECT_EQ(BigIds(ranking), (std::vector<qint32>{1, 0, 0}));
}

TEST(PrizeRanking, ClearingEmptiesBothListsAndAsksAnewNextTime) {
    PrizeRankingState ranking;
    for (int id = 1; id <= 10; ++id)
        InsertPrizeSort(ranking, Win(id, 1));
    ranking.prizeNeedUpdate = true;
    ranking.PrizeFirstRequest = false;
    ClearPrizeRanking(ranking);
    EXPECT_EQ(RowIds(ranking), std::vector<qint32>(9, 0));
    EXPECT_EQ(BigIds(ranking), std::vector<qint32>(3, 0));
    EXPECT_EQ(ranking.BigPrizeCount, 0);
    EXPECT_FALSE(ranking.prizeNeedUpdate);
    EXPECT_TRUE(ranking.PrizeFirstRequest);
}

} // namespace
} // namespace corvana
