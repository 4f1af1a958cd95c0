/*
 * Draws and sorts the four seats' card rows. A card's CardCode maps to a picture index, checked by
 * IsDrawablePicIndex, whose CardPicId entry names the resource loaded into the control that the
 * slot's Ind picks. The own row keeps its x places and only resets height and raised flag, while
 * other seats' rows are laid out fresh from AnchorX. Sorting reorders a seat's slots in place and
 * redraws them through ShowHand, where a HandlerFault from a missing control ends the layout
 * quietly.
 */
#include "hand_view.h"

#include "controls/pictures/picture_resources.h"
#include "platform/handler_fault.h"
#include "platform/lobby_link.h"
#include "play/card_picture_index.h"
#include "play/table_context.h"
#include "rules/bit_index.h"
#include "rules/hand_order.h"
#include "state/client_state.h"
#include "state/table_state.h"
#include "table/main_form.h"

#include <algorithm>
#include <span>

namespace corvana {
namespace {

ControlArray<ImageControl>* CardRow(MainForm& form, int seat) {
    switch (seat) {
    case 0:
        return &form.cardImage0;
    case 1:
        return &form.cardImage1;
    case 2:
        return &form.cardImage2;
    case 3:
        return &form.cardImage3;
    default:
        return nullptr;
    }
}

// The suit is taken modulo 16 before its bit index; a suit with bit index 1 and face 4 gives 1 *
// 16 + 4 = 20.
int PictureIndexOf(CardCode code) {
    return BitToIndex(CardSuit(code) % 16) * 16 + CardFace(code);
}

// A count from a caller never reaches past the 27 entries of a hand.
int EntriesOf(int count) {
    return std::clamp(count, 0, kHandSize);
}

void ShowOwnRow(TableContext& ctx, int count) {
    SeatRecord& own = ctx.state.seats[0];
    for (int i = 0; i < EntriesOf(count); ++i) {
        const CardSlot& slot = own.Cards[i];
        ShowCardPicture(ctx, 0, slot.Ind, PictureIndexOf(slot.Value));
        ImageControl& card = ctx.form.cardImage0[slot.Ind];
        ctx.state.view.Raised.at(static_cast<size_t>(slot.Ind)) = false;
        card.setTop(ctx.state.view.CardTop);
        ZOrder(card);
        card.show();
    }
    // With more than 14 cards, the location and word controls are brought back above the row.
    if (count > 14) {
        ZOrder(ctx.form.imgLocation);
        ZOrder(ctx.form.imgword1);
        ZOrder(ctx.form.imgword2);
        ZOrder(ctx.form.Location);
    }
}

void ShowFannedRow(TableContext& ctx, int seat, int count) {
    const SeatRecord& record = ctx.state.seats[static_cast<size_t>(seat)];
    ControlArray<ImageControl>& row = *CardRow(ctx.form, seat);
    const double spacing = 0.22 * row[0].Width();
    // The row is centred on AnchorX: with 27 cards at scale 1, (27 * 0.11 + 0.39) * 90 = 302.4,
    // the same offset the deal uses for the own cards.
    const double first = record.AnchorX - (count * 0.11 + 0.39) * 90 * ctx.state.table.LayoutScaleX;
    for (int i = 0; i < EntriesOf(count); ++i) {
        const CardSlot& slot = record.Cards[i];
        ShowCardPicture(ctx, seat, slot.Ind, PictureIndexOf(slot.Value));
        ImageControl& card = row[slot.Ind];
        // Each card is hidden before it moves, so it never shows at its old place with the new
        // picture.
        card.hide();
        card.Move(first + i * spacing, record.AnchorY);
        ZOrder(card);
        card.show();
    }
}

template <typename Sort> void SortAndShow(TableContext& ctx, int seat, int count, Sort sort) {
    // A non-positive count or a seat outside 0 to 3 does nothing.
    if (count <= 0 || seat < 0 || seat >= kSeatCount)
        return;
    // The own row is hidden before the reorder; ShowHand then shows it again in the new order.
    if (seat == 0)
        HideHandCards(ctx, count);
    SeatRecord& record = ctx.state.seats[static_cast<size_t>(seat)];
    sort(std::span<CardSlot>(record.Cards.data(), static_cast<size_t>(EntriesOf(count))));
    ShowHand(ctx, seat, count);
}

} // namespace

LayoutScale ScaleOf(const ClientState& state) {
    return {state.table.LayoutScaleX, state.table.LayoutScaleY};
}

void ShowHand(TableContext& ctx, int seat, int count) {
    if (!CardRow(ctx.form, seat))
        return;
    try {
        if (seat == 0)
            ShowOwnRow(ctx, count);
        else
            ShowFannedRow(ctx, seat, count);
    } catch (const HandlerFault&) {
        // a picture control that does not exist ends the layout where it stands
    }
}

void ShowCardPicture(TableContext& ctx, int seat, int index, int p) {
    // An undrawable index loads nothing; it minimizes the table and brings the lobby back instead.
    if (!IsDrawablePicIndex(p)) {
        ctx.form.showMinimized();
        ctx.lobby.RestoreLobby();
        return;
    }
    ControlArray<ImageControl>* row = CardRow(ctx.form, seat);
    if (!row)
        return;
    ImageControl& card = (*row)[index];
    // An entry without a picture id leaves the control's old picture in place.
    if (const auto id = PictureIdFromEntry(ctx.state.pictures.CardPicId[static_cast<size_t>(p)]))
        LoadResPicture(*id, u"GIF", card);
}

void HideHandCards(TableContext& ctx, int count) {
    try {
        for (int i = 0; i < EntriesOf(count); ++i)
            ctx.form.cardImage0[ctx.state.seats[0].Cards[i].Ind].hide();
    } catch (const HandlerFault&) {
    }
}

void SortHandByPoints(TableContext& ctx, int seat, int count) {
    SortAndShow(ctx, seat, count,
                [](std::span<CardSlot> cards) { corvana::SortHandByPoints(cards); });
}

void SortHandByCount(TableContext& ctx, int seat, int count) {
    SortAndShow(ctx, seat, count,
                [](std::span<CardSlot> cards) { corvana::SortHandByCount(cards); });
}

void PlaceOwnCard(TableContext& ctx, int ind) {
    ImageControl& card = ctx.form.cardImage0[ind];
    const bool raised = ctx.state.view.Raised.at(static_cast<size_t>(ind));
    // A raised card sits a fifth of its height above CardTop; for a height of 100 that is 20
    // pixels.
    card.setTop(ctx.state.view.CardTop - (raised ? card.Height() / 5 : 0));
}

} // namespace corvana
