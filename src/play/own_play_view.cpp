/*
 * Carries out the own seat's play and pass. PlaySelectedCards judges the raised cards against the
 * play to beat; a legal play on the own turn stops the turn display, sends the packet, records the
 * play, lays each card on the table and ends with CloseHandRow. ShowOwnPlayedCard does the table
 * and hand part for one card without sending. CloseHandRow backs up the whole hand, moves raised
 * entries out in order, re-centres the rest and gives a finish mark to an emptied hand.
 */
#include "own_play_view.h"

#include "controls/pictures/picture_resources.h"
#include "play/hand_view.h"
#include "play/own_cards.h"
#include "play/table_context.h"
#include "protocol/play_message.h"
#include "protocol/send_msg.h"
#include "rules/bit_index.h"
#include "rules/own_play.h"
#include "state/client_state.h"
#include "table/chu_pai.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr int kOwnTurnButtons = 3;

std::vector<CardCode> LastPlay(const HandState& hand) {
    // The count is clamped, so a negative LastPlayCount gives an empty play to beat.
    const int n = std::clamp<int>(hand.LastPlayCount, 0, kHandSize);
    return {hand.LastPlayCards.begin(), hand.LastPlayCards.begin() + n};
}

double GroupLeft(const TableContext& ctx, int n) {
    // Left edge of a group of n cards centred on the own anchor: with n = 3, scale 1 and AnchorX
    // 500, (0.33 + 0.39) * 90 = 64.8, so the group starts at 435.2, and each card then steps 0.22
    // of a card width.
    return ctx.state.seats[0].AnchorX - (0.11 * n + 0.39) * 90 * ctx.state.table.LayoutScaleX;
}

void HideOwnTurnDisplay(TableContext& ctx) {
    ctx.form.Number.hide();
    ctx.form.Time_Img.hide();
    for (int i = 0; i < kOwnTurnButtons; ++i) {
        ctx.form.Operation[i].hide();
        ctx.form.Operation[i].setEnabled(false);
    }
}

// Lays the own card of control ind on the table at left, drawn as its card.
void LayOnTable(TableContext& ctx, int ind, CardCode code, double left) {
    ImageControl& card = CardPicture(ctx, 0, ind);
    // The own card is resized to match seat 1's first picture before it is moved.
    const ImageControl& tableSize = ctx.form.cardImage1[0];
    card.hide();
    card.Move(left, ctx.state.seats[0].AnchorY, tableSize.Width(), tableSize.Height());
    card.show();
    // The picture index is BitToIndex of the suit times 16 plus the face: a bit index of 2 with
    // face 5 gives 37.
    ShowCardPicture(ctx, 0, ind, BitToIndex(CardSuit(code)) * 16 + CardFace(code));
    ZOrder(card);
}

// What every own play ends with: the hand keeps what was not played, re-centred on the anchor.
void CloseHandRow(TableContext& ctx) {
    ClientState& state = ctx.state;
    SeatRecord& own = state.seats[0];
    const int count = std::clamp<int>(own.CardCount, 0, kHandSize);
    // The whole hand, raised entries included, is copied to Backup first, so ReconcileOwnEcho can
    // restore it when the server echoes a different play.
    std::copy_n(own.Cards.begin(), count, own.Backup.begin());
    own.BackupCount = static_cast<qint16>(count);
    // Unraised entries stay at the front in hand order and played ones move behind them; kept
    // marks the boundary, and an Ind outside Raised throws std::out_of_range.
    const auto kept = std::stable_partition(
        own.Cards.begin(), own.Cards.begin() + count,
        [&](const CardSlot& slot) { return !state.view.Raised.at(static_cast<size_t>(slot.Ind)); });
    // The played entries' flags are cleared so their controls are not treated as raised in the
    // next hand layout.
    for (auto played = kept; played != own.Cards.begin() + count; ++played)
        state.view.Raised.at(static_cast<size_t>(played->Ind)) = false;
    own.CardCount = static_cast<qint16>(kept - own.Cards.begin());
    for (int k = 0; k < own.CardCount; ++k) {
        ImageControl& card = CardPicture(ctx, 0, own.Cards[static_cast<size_t>(k)].Ind);
        card.hide();
        // The remaining cards are re-spaced for the new count with the same 0.22-width step as the
        // table group.
        card.setLeft(GroupLeft(ctx, own.CardCount) + k * 0.22 * card.Width());
        card.show();
    }
    // Sort mode 2 re-sorts by count after every play; an emptied hand is not sorted.
    if (own.CardCount > 0 && state.table.SortMode == 2)
        SortHandByCount(ctx, 0, own.CardCount);
    // FinishCount indexes FinishPicId and is shared with the opponents' plays, so at most three
    // finish marks are handed out per count.
    if (own.CardCount == 0 && state.view.FinishCount < 3) {
        LoadGifEntry(ctx.form.first[0],
                     state.pictures.FinishPicId[static_cast<size_t>(state.view.FinishCount)]);
        ctx.form.first[0].show();
        ZOrder(ctx.form.first[0]);
        ++state.view.FinishCount;
    }
    if (ctx.chuPai)
        ctx.chuPai->hide();
    ZOrder(ctx.form.Bank);
}

} // namespace

void PlaySelectedCards(TableContext& ctx) {
    ClientState& state = ctx.state;
    const std::vector<CardSlot> raised = RaisedOwnCards(state);
    // With nothing raised there is nothing to judge, and no notice shows.
    if (raised.empty())
        return;
    const std::vector<CardCode> last = LastPlay(state.hand);
    const OwnPlay play = JudgeOwnPlay(raised, state.hand.LastPlayType, last);
    // An illegal selection only shows the notice; the raised cards stay up and nothing is sent.
    if (play.type == pai::kNone) {
        if (ctx.chuPai)
            ctx.chuPai->ShowCentredOnOwner();
        return;
    }
    // Nothing moves and nothing is sent outside the own turn.
    if (!state.hand.OwnTurn)
        return;

    // From here the turn is spent: acting is blocked, the turn seconds are reset to full and the
    // clock stopped before the packet goes.
    state.view.MayAct = false;
    state.clock.TurnSecondsLeft = state.clock.TurnSeconds;
    state.clock.TurnClock = false;
    HideOwnTurnDisplay(ctx);

    std::vector<qint32> codes;
    for (const CardSlot& card : play.cards)
        codes.push_back(card.Value);
    GamePacket packet = BuildPlayPacket(state.seats[0].SeatMask, play.type, codes);
    const int n = static_cast<int>(codes.size());
    // The last code and the count sent are kept so ReconcileOwnEcho can compare the server's echo
    // with them.
    state.hand.ownPKValue = codes.back();
    state.hand.ownPKCount = static_cast<qint16>(n);
    state.hand.OwnTurn = false;
    SendMsg(state.net, packet, state.seats[0].UserName);
    state.hand.LastPlayType = play.type;
    state.hand.LastPlayCount = static_cast<qint16>(n);

    for (int k = 0; k < n; ++k) {
        const CardSlot& card = play.cards[static_cast<size_t>(k)];
        LayOnTable(ctx, card.Ind, card.Value,
                   GroupLeft(ctx, n) + k * 0.22 * ctx.form.cardImage1[0].Width());
        // Row 0 records each laid card's control index, so the next trick can hide it again.
        state.view.TableCards[0][static_cast<size_t>(k)] = card.Ind;
        // Cards to beat are stored as face * 256 + suit: face 12 with suit 4 gives 3076.
        state.hand.LastPlayCards[static_cast<size_t>(k)] =
            CardFace(card.Value) * 256 + CardSuit(card.Value);
    }
    // Element 27 of the row holds how many cards it has.
    state.view.TableCards[0][27] = static_cast<qint16>(n);
    CloseHandRow(ctx);
}

void ShowOwnPlayedCard(TableContext& ctx, int index, int suit, int face) {
    ClientState& state = ctx.state;
    const double width = ctx.form.cardImage1[0].Width();
    // One card sits 0.22 width right of AnchorX - 45 * scale: with AnchorX 500, scale 1 and width
    // 86, left = 500 - 45 + 18.92 = 473.92.
    const double left = state.seats[0].AnchorX - 45 * state.table.LayoutScaleX + 0.22 * width;
    LayOnTable(ctx, index, MakeCardCode(face, suit), left);
    state.view.TableCards[0][0] = static_cast<qint16>(index);
    state.hand.LastPlayCards[0] = face * 256 + suit;
    state.view.TableCards[0][27] = 1;
    CloseHandRow(ctx);
}

void PassOwnTurn(TableContext& ctx) {
    ClientState& state = ctx.state;
    PlayCardEffect(ctx, "sys080.wav");
    // A LastPlayType of 0 means there is no play to beat, so the own seat leads and may not pass;
    // the sound has already played.
    if (state.hand.LastPlayType == 0)
        return;
    state.clock.TurnClock = false;
    state.view.MayAct = false;
    HideOwnTurnDisplay(ctx);
    LowerAllRaised(ctx);
    GamePacket packet = BuildPassPacket(state.seats[0].SeatMask);
    // The pass packet goes only during the own turn, yet the clock, display and raised cards are
    // reset either way.
    if (state.hand.OwnTurn)
        SendMsg(state.net, packet, state.seats[0].UserName);
    // The buttons get OperationPicId entries 0, 3 and 6, and the middle button's tag goes back to
    // 0.
    for (int i = 0; i < kOwnTurnButtons; ++i)
        LoadGifEntry(ctx.form.Operation[i],
                     state.pictures.OperationPicId[static_cast<size_t>(3 * i)]);
    ctx.form.Operation[1].setTag(QStringLiteral("0"));
}

} // namespace corvana
