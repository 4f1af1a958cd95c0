#pragma once

#include <QtGlobal>

namespace corvana {

struct TableContext;

// Draws entries 0 to count - 1 of a display seat's hand: the own hand in its row (each card
// lowered to the row and in front of the one before), another seat's cards fanned around its
// anchor. Stops quietly at an entry whose picture control does not exist.
void ShowHand(TableContext& ctx, int seat, int count);

// Loads card picture index p into element index of the seat's card row (seats 0 to 3; others do
// nothing). An index that names no card picture hands the screen back to the lobby instead.
void ShowCardPicture(TableContext& ctx, int seat, int index, int p);

// Hides the picture controls of the own hand's entries 0 to count - 1.
void HideHandCards(TableContext& ctx, int count);

// Orders a seat's first count entries and shows them again; the own hand disappears while it is
// laid out anew. A count of 0 or less does nothing.
void SortHandByPoints(TableContext& ctx, int seat, int count);
void SortHandByCount(TableContext& ctx, int seat, int count);

// The own card picture of control ind put at its row height: raised a fifth of its height
// above CardTop when its Raised flag is set.
void PlaceOwnCard(TableContext& ctx, int ind);

} // namespace corvana
