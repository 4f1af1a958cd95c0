/*
 * Keeps the prize ranking as two lists. prizesorts holds the nine newest wins in slots 1 to
 * kPrizeSortRows, highest id first. BigPrizes holds kBigPrizeSlots slots. InsertPrizeSort places a
 * win and offers whatever falls out of view to OfferBigPrize, then recounts BigPrizeCount. That
 * count feeds the next insertion's shift and the panel's choice of which list each row reads from.
 */
#include "shop/prize_ranking.h"

namespace corvana {
namespace {

void OfferBigPrize(PrizeRankingState& ranking, const PrizeSort& c) {
    for (int j = 1; j <= kBigPrizeSlots; ++j) {
        // The scan takes the first slot that holds an older id and either has the same category or
        // is empty (id 0). A duplicate id met before such a slot stops the offer.
        PrizeSort& slot = ranking.BigPrizes[static_cast<size_t>(j)];
        if (slot.ID == c.ID)
            return;
        if (slot.ID < c.ID && (slot.Category == c.Category || slot.ID == 0)) {
            slot = c;
            return;
        }
    }
}

bool CanBeBigPrize(const PrizeSort& c) {
    return c.Category != kNeverBigPrize && c.ID > 0;
}

int CountBigPrizes(const PrizeRankingState& ranking) {
    int count = 0;
    for (int j = 1; j <= kBigPrizeSlots; ++j)
        count += ranking.BigPrizes[static_cast<size_t>(j)].ID > 0 ? 1 : 0;
    return count;
}

} // namespace

void InsertPrizeSort(PrizeRankingState& ranking, const PrizeSort& r) {
    auto& rows = ranking.prizesorts;
    PrizeSort c;
    bool placed = false;
    for (int i = 1; i <= kPrizeSortRows; ++i) {
        if (rows[static_cast<size_t>(i)].ID == r.ID) {
            placed = true;
            break;
        }
        if (rows[static_cast<size_t>(i)].ID < r.ID) {
            // The shift runs from the bottom and drops the last row. It skips rows whose
            // predecessor is empty, so empty trailing rows stay empty.
            for (int a = kPrizeSortRows; a >= i + 1; --a) {
                if (rows[static_cast<size_t>(a - 1)].ID == 0)
                    continue;
                // The row that now leaves the part of the list the big prizes leave visible.
                if (a == kPrizeSortRows - ranking.BigPrizeCount)
                    c = rows[static_cast<size_t>(a)];
                rows[static_cast<size_t>(a)] = rows[static_cast<size_t>(a - 1)];
            }
            rows[static_cast<size_t>(i)] = r;
            placed = true;
            break;
        }
    }
    // A win is not placed only when all nine rows hold newer ids, because an empty row's id 0 is
    // older than any positive id.
    if (!placed)
        c = r;
    // Only a win with an id above 0 and a category other than kNeverBigPrize moves on to the big
    // prizes.
    if (!CanBeBigPrize(c))
        return;
    OfferBigPrize(ranking, c);
    // The count is taken again because the offer may have filled an empty slot.
    ranking.BigPrizeCount = CountBigPrizes(ranking);
    if (!placed) {
        // The row a new big prize now covers is offered too, so it is not lost from view.
        const PrizeSort& covered =
            rows[static_cast<size_t>(kPrizeSortRows - ranking.BigPrizeCount)];
        if (CanBeBigPrize(covered))
            OfferBigPrize(ranking, covered);
    }
}

void ClearPrizeRanking(PrizeRankingState& ranking) {
    ranking = PrizeRankingState{};
}

} // namespace corvana
