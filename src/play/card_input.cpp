/*
 * Turns mouse presses and the six action buttons into hand actions: raising cards, playing the
 * raised ones, hints, passing, resorting and a look at the previous trick. Plays from a right
 * click need MayPlayNow, which combines MayAct, OwnTurn and SessionReady. The previous-trick view
 * runs as a cycle: ShowPreviousTrick clears PrevRoundShown, swaps the pictures and starts
 * Timerformer; Timerformer_Timer or EndPreviousTrickView bring the current trick back and set the
 * flag again. The button therefore works once per cycle.
 */
#include "card_input.h"

#include "play/hand_view.h"
#include "play/own_cards.h"
#include "play/own_play_view.h"
#include "play/table_context.h"
#include "rules/hint.h"
#include "state/client_state.h"
#include "table/chu_pai.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <algorithm>

namespace corvana {
namespace {

// Indexes into form.Operation; 0 to 2 need the own turn, 3 to 5 do not.
constexpr int kPlay = 0;
constexpr int kHint = 1;
constexpr int kPass = 2;
constexpr int kSort = 3;
constexpr int kPrevious = 4;
constexpr int kLowerAll = 5;
constexpr qint16 kLeftButton = 1;
constexpr qint16 kRightButton = 2;

bool MayPlayNow(const ClientState& state) {
    return state.view.MayAct && state.hand.OwnTurn && state.session.SessionReady;
}

void ShowHint(TableContext& ctx) {
    ClientState& state = ctx.state;
    // Everything is lowered first, so the hint's cards end up as the only raised ones.
    LowerAllRaised(ctx);
    const SeatRecord& own = state.seats[0];
    // Both counts are clamped to 0..kHandSize, so the span and the copy stay inside their arrays;
    // a negative count gives an empty range.
    const size_t count = static_cast<size_t>(std::clamp<int>(own.CardCount, 0, kHandSize));
    const size_t lastCount =
        static_cast<size_t>(std::clamp<int>(state.hand.LastPlayCount, 0, kHandSize));
    std::vector<CardCode> last(state.hand.LastPlayCards.begin(),
                               state.hand.LastPlayCards.begin() + lastCount);
    const Hint hint = FindHint(std::span(own.Cards.data(), count), state.hand.LastPlayType, last);
    // When nothing beats the last play, the hint acts as a pass through Operation_Click, which
    // runs its own session and turn checks.
    if (hint.NothingBeats) {
        Operation_Click(ctx, kPass);
        return;
    }
    // CardsToRaise holds positions in own.Cards; each slot's Ind picks the picture control to
    // raise.
    for (int position : hint.CardsToRaise)
        SetRaised(ctx, own.Cards[static_cast<size_t>(position)].Ind, true);
}

void ShowPreviousTrick(TableContext& ctx) {
    HandTableState& view = ctx.state.view;
    // While this flag is false, the previous-trick button does nothing until the timer or
    // EndPreviousTrickView sets it again.
    view.PrevRoundShown = false;
    for (int s = 0; s < kSeatCount; ++s) {
        const auto& current = view.TableCards[static_cast<size_t>(s)];
        for (int j = 0; j < TableRowCount(current); ++j)
            CardPicture(ctx, s, current[static_cast<size_t>(j)]).hide();
        const auto& previous = view.PrevTableCards[static_cast<size_t>(s)];
        for (int j = 0; j < TableRowCount(previous); ++j) {
            ImageControl& card = CardPicture(ctx, s, previous[static_cast<size_t>(j)]);
            card.show();
            ZOrder(card);
        }
    }
    // Play, hint and pass are brought back above the shown cards, but only while the play button
    // is visible.
    if (ctx.form.Operation[kPlay].isVisible()) {
        for (int i = kPlay; i <= kPass; ++i)
            ZOrder(ctx.form.Operation[i]);
    }
    // The timer's tick ends the view in Timerformer_Timer.
    ctx.form.Timerformer.setEnabled(true);
}

// The previous trick makes way for the current one. withOwn: the own current cards come back
// too; while the own action buttons are shown they stay hidden.
void RestoreCurrentTrick(TableContext& ctx, bool withOwn) {
    HandTableState& view = ctx.state.view;
    for (int s = 0; s < kSeatCount; ++s) {
        const auto& previous = view.PrevTableCards[static_cast<size_t>(s)];
        for (int j = 0; j < TableRowCount(previous); ++j)
            CardPicture(ctx, s, previous[static_cast<size_t>(j)]).hide();
        // Without withOwn, the own current cards stay hidden.
        if (s == 0 && !withOwn)
            continue;
        const auto& current = view.TableCards[static_cast<size_t>(s)];
        for (int j = 0; j < TableRowCount(current); ++j) {
            ImageControl& card = CardPicture(ctx, s, current[static_cast<size_t>(j)]);
            card.show();
            ZOrder(card);
        }
    }
}

} // namespace

void cardImage0_MouseDown(TableContext& ctx, int index, qint16 button) {
    // A right click plays whichever card was hit and never raises or lowers one.
    if (button == kRightButton) {
        if (MayPlayNow(ctx.state))
            PlaySelectedCards(ctx);
        return;
    }
    // Left clicks work at any time but only on a card still in the hand.
    if (button != kLeftButton || !IsInHand(ctx.state.seats, index))
        return;
    const bool raise = !ctx.state.view.Raised.at(static_cast<size_t>(index));
    SetRaised(ctx, index, raise);
    // Raising and lowering play different sounds.
    PlayCardEffect(ctx, raise ? "sys020.wav" : "sys030.wav");
}

void Pic1_MouseDown(TableContext& ctx, qint16 button) {
    // The side windows hear of every press on the surface, before any check.
    ctx.sideWindows.Run(SideWindowAction::SurfacePress);
    if (button != kRightButton || !MayPlayNow(ctx.state))
        return;
    ctx.state.clock.timeoutnum = 0;
    const ImageControl& pass = ctx.form.Operation[kPass];
    // A right click passes only while the pass button is visible and enabled and no card is
    // raised; otherwise it plays the raised cards.
    if (pass.isVisible() && pass.isEnabled() && RaisedOwnCards(ctx.state).empty())
        Operation_Click(ctx, kPass);
    else
        PlaySelectedCards(ctx);
}

void Operation_Click(TableContext& ctx, int index) {
    ClientState& state = ctx.state;
    if (!state.session.SessionReady)
        return;
    // Any button press closes a shown chuPai window first, even when the action is then refused.
    if (ctx.chuPai && ctx.chuPai->isVisible())
        ctx.chuPai->hide();
    // Play, hint and pass need the own turn; sort, previous and lower-all do not.
    if (index < 3 && !state.hand.OwnTurn)
        return;
    switch (index) {
    case kPlay:
        state.clock.timeoutnum = 0;
        PlaySelectedCards(ctx);
        ctx.form.Operation[kHint].setTag(QStringLiteral("0"));
        break;
    case kHint:
        state.clock.timeoutnum = 0;
        PlayCardEffect(ctx, "sys110.wav");
        // With LastPlayType 0 the hint only plays its sound.
        if (state.hand.LastPlayType != 0)
            ShowHint(ctx);
        break;
    case kPass:
        PassOwnTurn(ctx);
        break;
    case kSort:
        if (!state.hand.GameRunning)
            break;
        // The sort toggles between modes 1 and 2, and any other mode is left as it is. The deal
        // sets mode 1 after sorting by points, so the first click sorts by count.
        if (state.table.SortMode == 1) {
            state.table.SortMode = 2;
            SortHandByCount(ctx, 0, state.seats[0].CardCount);
        } else if (state.table.SortMode == 2) {
            state.table.SortMode = 1;
            SortHandByPoints(ctx, 0, state.seats[0].CardCount);
        }
        break;
    case kPrevious:
        // Only while a hand runs and no previous-trick view is already on show.
        if (state.hand.GameRunning && state.view.PrevRoundShown)
            ShowPreviousTrick(ctx);
        break;
    case kLowerAll:
        LowerAllRaised(ctx);
        break;
    default:
        break;
    }
}

void Timerformer_Timer(TableContext& ctx) {
    ctx.form.Timerformer.setEnabled(false);
    // During the own turn, with the play button visible, the own current cards stay hidden.
    RestoreCurrentTrick(ctx, !ctx.form.Operation[kPlay].isVisible());
    ctx.state.view.PrevRoundShown = true;
}

// The cards are restored only while the timer is still running; the flag is set either way.
void EndPreviousTrickView(TableContext& ctx) {
    if (ctx.form.Timerformer.Enabled()) {
        ctx.form.Timerformer.setEnabled(false);
        RestoreCurrentTrick(ctx, true);
    }
    ctx.state.view.PrevRoundShown = true;
}

} // namespace corvana
