/*
 * Handles the server's play message for every seat. Played decodes it, takes PlanHandover's plan,
 * closes the previous turn's controls and clocks, hides the table rows the plan clears, offers the
 * own buttons when the own seat is next and places the clock. It then calls MsgDecode_6 to apply
 * the play, and either pauses after a won trick or starts the turn clock. MsgDecode_6 updates the
 * bomb log, multiplier and trick points, records the play to beat, checks a one-card own play
 * against the echo and draws an opponent's cards. Table rows hold control indexes, with their
 * count at element kTableCount.
 */
#include "played.h"

#include "controls/pictures/picture_resources.h"
#include "platform/waits.h"
#include "play/card_input.h"
#include "play/hand_view.h"
#include "play/own_cards.h"
#include "play/own_play_view.h"
#include "play/table_context.h"
#include "play/turn_clock_view.h"
#include "play/turn_handover.h"
#include "rules/bit_index.h"
#include "rules/own_play.h"
#include "rules/played_marks.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr int kTrickWonPauseMs = 1000;

bool ValidIndex(int index) {
    // Rows may hold indexes outside 0..kTableCount-1; this test lets callers skip them instead of
    // throwing in CardPicture.
    return index >= 0 && index < kTableCount;
}

// Hides the pictures of a row; the recorded indexes are checked, so a bad one ends the handling.
void HideRow(TableContext& ctx, int seat, const TableRow& row, bool onlyValid) {
    const int count = TableRowCount(row);
    for (int k = 0; k < count; ++k) {
        if (!onlyValid || ValidIndex(row[static_cast<size_t>(k)]))
            CardPicture(ctx, seat, row[static_cast<size_t>(k)]).hide();
    }
}

// Moves a seat's current table cards into its previous-trick row, hidden.
void KeepAsPrevious(TableContext& ctx, int seat) {
    HandTableState& view = ctx.state.view;
    TableRow& previous = view.PrevTableCards[static_cast<size_t>(seat)];
    const TableRow& current = view.TableCards[static_cast<size_t>(seat)];
    // The old previous row is hidden first, since its entries are about to be overwritten.
    HideRow(ctx, seat, previous, true);
    // The count is copied before the entries; an invalid current entry is skipped and leaves
    // whatever the previous row held at that position.
    previous[kTableCount] = current[kTableCount];
    const int count = TableRowCount(current);
    for (int k = 0; k < count; ++k) {
        const qint16 index = current[static_cast<size_t>(k)];
        if (ValidIndex(index)) {
            CardPicture(ctx, seat, index).hide();
            previous[static_cast<size_t>(k)] = index;
        }
    }
}

// Stops everything left from the turn before: the call display, the three button pairs, the own
// ready mark, the clock picture and number, all three clocks and the own right to act.
void ClearPreviousTurn(TableContext& ctx) {
    MainForm& form = ctx.form;
    ClientState& state = ctx.state;
    form.jiaopai_pic.hide();
    form.jiaopai_info.hide();
    for (int i = 0; i <= 2; ++i) {
        form.Img_3[i].hide();
        form.Img_3[i].setEnabled(false);
        form.Operation[i].hide();
        form.Operation[i].setEnabled(false);
    }
    if (form.OK[0].isVisible()) {
        form.OK[0].hide();
        form.OK[0].lower();
    }
    form.Time_Img.hide();
    form.Number.hide();
    state.clock.NextHandClock = false;
    state.clock.OwnPlayClock = false;
    state.clock.TurnClock = false;
    state.pump.TurnClockTicks = 0;
    state.view.MayAct = false;
    state.hand.OwnTurn = false;
}

// None leaves the buttons as they are. Lead offers all three, then disables button 1 with picture
// 5 and tag 3 and hides button 2; any other value leaves all three enabled, with button 1 tagged 0
// and given picture 3.
void ShowOwnButtons(TableContext& ctx, OwnButtons buttons) {
    if (buttons == OwnButtons::None)
        return;
    MainForm& form = ctx.form;
    const auto offer = [](ImageControl& button) {
        button.setEnabled(true);
        ZOrder(button);
        button.show();
    };
    for (int i = 0; i <= 2; ++i)
        offer(form.Operation[i]);
    const auto& pictures = ctx.state.pictures.OperationPicId;
    if (buttons == OwnButtons::Lead) {
        form.Operation[1].setEnabled(false);
        LoadGifEntry(form.Operation[1], pictures[5]);
        form.Operation[1].setTag(QStringLiteral("3"));
        form.Operation[2].setEnabled(false);
        form.Operation[2].hide();
    } else {
        form.Operation[1].setTag(QStringLiteral("0"));
        LoadGifEntry(form.Operation[1], pictures[3]);
    }
}

// The three flags ClearPreviousTurn turns off are turned on together here: the own play clock, the
// right to act and the own turn.
void OpenOwnTurn(ClientState& state) {
    state.clock.OwnPlayClock = true;
    state.view.MayAct = true;
    state.hand.OwnTurn = true;
}

void PlaceClock(TableContext& ctx, int next) {
    MainForm& form = ctx.form;
    const double sx = ctx.state.table.LayoutScaleX;
    const double sy = ctx.state.table.LayoutScaleY;
    const double width = form.Time_Img.Width();
    // Positions per next seat, scaled by LayoutScaleX/Y: with sx 1 and a clock width of 100, seat
    // 1 sits at 20 + 120 = 140, and any other value mirrors it at 1024 - 120 - 120 = 784.
    switch (next) {
    case 0:
        form.Time_Img.Move(810 * sx, 550 * sy);
        break;
    case 1:
        form.Time_Img.Move(0.2 * width + 120 * sx, 260 * sy);
        break;
    case 2:
        form.Time_Img.Move(595 * sx, 95 * sy);
        break;
    default:
        form.Time_Img.Move(1024 * sx - 1.2 * width - 120 * sx, 260 * sy);
        break;
    }
    // Only the own seat's clock is brought to the front.
    if (next == 0) {
        ZOrder(form.Time_Img);
        ZOrder(form.Number);
    }
    // The number always follows the clock, 48 and 5 scaled units inside its top-left corner.
    form.Number.Move(form.Time_Img.Left() + 48 * sx, form.Time_Img.Top() + 5 * sy);
}

void StartPlayClock(TableContext& ctx, qint16 seconds) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    state.clock.TurnClock = true;
    state.pump.TurnClockTicks = 0;
    state.clock.TurnSecondsLeft = seconds;
    ShowClockSeconds(form.Number, seconds, false);
    form.Number.show();
    form.Time_Img.show();
    ZOrder(form.Time_Img);
    ZOrder(form.Number);
}

// Callers pass a seat 0 to 3; the four labels are indexed directly.
KitLabel& TrickPointsLabel(MainForm& form, int seat) {
    KitLabel* labels[] = {&form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3};
    return *labels[seat];
}

// The own seat's one-card play as the server tells it, when it differs from what was sent.
void ReconcileOwnEcho(TableContext& ctx, int suit, int face) {
    ClientState& state = ctx.state;
    SeatRecord& own = state.seats[0];
    // A matching echo leaves the hand as it was already drawn.
    if (EchoConfirmsOwnPlay(state.hand.ownPKValue, state.hand.ownPKCount, suit, face))
        return;
    // A nonzero ownPKCount means an own play was sent and the row already closed, so the Backup
    // from CloseHandRow is restored and every picture re-spaced at CardTop before any is shown
    // again.
    if (state.hand.ownPKCount != 0) {
        const int count = std::clamp<int>(own.BackupCount, 0, kHandSize);
        std::copy_n(own.Backup.begin(), count, own.Cards.begin());
        own.CardCount = static_cast<qint16>(count);
        for (int j = 0; j < count; ++j) {
            ImageControl& card = CardPicture(ctx, 0, own.Cards[static_cast<size_t>(j)].Ind);
            card.hide();
            // Same spacing as the group left edge: with count 4, scale 1 and AnchorX 500, (0.44 +
            // 0.39) * 90 = 74.7 gives a first left of 425.3.
            card.setLeft(own.AnchorX - (count * 0.11 + 0.39) * 90 * state.table.LayoutScaleX +
                         j * 0.22 * card.Width());
            card.Move(card.Left(), state.view.CardTop);
        }
        for (int j = 0; j < count; ++j)
            CardPicture(ctx, 0, own.Cards[static_cast<size_t>(j)].Ind).show();
    }
    // An empty hand has no card to raise.
    if (own.CardCount <= 0)
        return;
    // Everything is lowered first, so the echoed card is the only raised one when
    // ShowOwnPlayedCard closes the row around it.
    LowerAllRaised(ctx);
    const auto entry = FindEchoedCard(
        std::span(own.Cards.data(), static_cast<size_t>(std::min<int>(own.CardCount, kHandSize))),
        suit, face);
    // A hand without the echoed card has nothing to move.
    if (!entry)
        return;
    const int index = own.Cards[static_cast<size_t>(*entry)].Ind;
    SetRaised(ctx, index, true);
    ShowOwnPlayedCard(ctx, index, suit, face);
}

// Entries are taken after those the seat already played: with SeatPlayedCount 5 and a 3-card play,
// entries 5 to 7 turn face up at table positions 0 to 2.
void ShowOpponentPlay(TableContext& ctx, int s, const PlayMessage& play) {
    ClientState& state = ctx.state;
    SeatRecord& seat = state.seats[static_cast<size_t>(s)];
    const int base = state.view.SeatPlayedCount[static_cast<size_t>(s)];
    const int n = play.Count;
    const double width = CardPicture(ctx, s, 0).Width();
    for (int k = base; k < base + n; ++k) {
        const int c = k - base;
        // Reaching the table's capacity returns at once, which also skips the row count, the hand
        // count, the fan and the finish mark below.
        if (k >= kTableCount)
            return;
        // Only the suit's low four bits go into the picture index and the stored play.
        const int suit = play.Card(c).Suit & 15;
        const int face = play.Card(c).Face;
        state.hand.LastPlayCards[static_cast<size_t>(c)] = face * 256 + suit;
        const int index = seat.Cards[static_cast<size_t>(k)].Ind;
        ShowCardPicture(ctx, s, index, BitToIndex(suit) * 16 + face);
        double left =
            seat.AnchorX - (n * 0.11 + 0.39) * 90 * state.table.LayoutScaleX + c * 0.22 * width;
        // Long plays shift right on seat 1 and left on seat 3: by 100 for more than 16 cards, by
        // 50 for 13 to 16 and not at all otherwise; seat 2 never shifts.
        const int shift = n > 16 ? 100 : n >= 13 ? 50 : 0;
        left += s == 1 ? shift : s == 3 ? -shift : 0;
        ImageControl& card = CardPicture(ctx, s, index);
        // Opponents' table cards are drawn 86 by 118, scaled by the layout.
        card.Move(left, seat.AnchorY, 86 * state.table.LayoutScaleX,
                  118 * state.table.LayoutScaleY);
        card.show();
        ZOrder(card);
        state.view.TableCards[static_cast<size_t>(s)][static_cast<size_t>(c)] =
            static_cast<qint16>(index);
    }
    state.view.TableCards[static_cast<size_t>(s)][kTableCount] = static_cast<qint16>(n);
    // The seat's count drops by n and its played count grows by n, so the next play starts after
    // these entries.
    seat.CardCount = static_cast<qint16>(seat.CardCount - n);
    state.view.SeatPlayedCount[static_cast<size_t>(s)] += static_cast<qint16>(n);

    MainForm& form = ctx.form;
    // Fans are indexed from 0 for seat 1, so s must be 1 to 3 here.
    ImageControl& fan = form.shanImage[s - 1];
    if (seat.CardCount != 0) {
        // A picture number of 0 means no fan picture is loaded, and likewise for the bubble below.
        if (const int picture = FaceDownHandPicture(s, seat.CardCount)) {
            LoadResPicture(static_cast<quint16>(picture), u"GIF", fan);
            fan.show();
        }
        if (const int bubble = BombBubblePicture(s, state.hand.LastPlayType)) {
            LoadResPicture(static_cast<quint16>(bubble), u"GIF", form.Speak[s]);
            form.Speak[s].show();
            ZOrder(form.Speak[s]);
        }
        return;
    }
    // A seat that empties its hand takes the next finish mark while fewer than three were given,
    // and its fan is hidden.
    if (state.view.FinishCount < 3) {
        LoadGifEntry(form.first[s],
                     state.pictures.FinishPicId[static_cast<size_t>(state.view.FinishCount)]);
        form.first[s].show();
        ZOrder(form.first[s]);
        ++state.view.FinishCount;
    }
    fan.hide();
}

} // namespace

void MsgDecode_6(TableContext& ctx, const PlayMessage& play) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    // The seat is the display seat of the mask's low four bits.
    const int s = DisplaySeat(state.seats, play.SeatMask & 15);
    const int type = play.PaiType;
    // A big combination is logged for the seat and the multiplier is advanced by
    // NextHandMultiplier and shown.
    if (IsBigCombination(type)) {
        LogBigCombination(state.view.BombLog, type, s);
        form.imgBeishu.show();
        form.lblBeishu.show();
        state.view.HandMultiplier = NextHandMultiplier(state.view.HandMultiplier, type);
        form.lblBeishu.setCaption(QString::number(state.view.HandMultiplier));
    }
    ZOrder(form.Bank);
    const HandoverPlan plan = PlanHandover(play, state.seats, state.clock.AwayRestore);
    // A trick winner clears the play to beat and adds the trick's points to that seat's total and
    // its label.
    if (plan.trickWinner >= 0) {
        state.hand.LastPlayType = 0;
        SeatRecord& winner = state.seats[static_cast<size_t>(plan.trickWinner)];
        winner.TrickPoints += plan.trickPoints;
        TrickPointsLabel(form, plan.trickWinner).setCaption(QString::number(winner.TrickPoints));
    }
    const int count = play.Count;
    // A message with no cards stops after the trick bookkeeping: no sound, no row change and no
    // new play to beat.
    if (count == 0)
        return;
    PlayCardEffect(ctx, "sys070.wav");
    // Only an opponent's row is moved to its previous row here, before the new cards fill it.
    if (s != 0)
        KeepAsPrevious(ctx, s);
    state.hand.LastPlayType = type;
    state.hand.LastPlayCount = static_cast<qint16>(count);
    state.view.LastPlaySeat = static_cast<qint16>(s);
    // Only a one-card own play is checked against the echo.
    if (s == 0 && count == 1)
        ReconcileOwnEcho(ctx, play.Card(0).Suit, play.Card(0).Face);
    // The sent-play record is cleared after every play with cards, so it serves one echo only.
    state.hand.ownPKCount = 0;
    state.hand.ownPKValue = -1;
    if (s != 0)
        ShowOpponentPlay(ctx, s, play);
}

void Played(TableContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const PlayMessage play = DecodePlayMessage(Msg);
    const HandoverPlan plan = PlanHandover(play, state.seats, state.clock.AwayRestore);
    ClearPreviousTurn(ctx);
    EndPreviousTrickView(ctx);
    state.view.CallPhase = false;
    // CallBubbleKeep spares the opponents' bubbles this once and is then cleared.
    if (state.view.CallBubbleKeep) {
        state.view.CallBubbleKeep = false;
    } else {
        for (int s = 1; s <= 3; ++s)
            form.Speak[s].hide();
    }
    // Clearing the table hides every seat's row, skipping invalid indexes.
    if (plan.clearTable) {
        for (int s = 0; s < kSeatCount; ++s)
            HideRow(ctx, s, state.view.TableCards[static_cast<size_t>(s)], true);
    }
    const TableRow& actorRow = state.view.TableCards[static_cast<size_t>(plan.actor)];
    // A passing actor's row is hidden when its count is within 1..kTableCount-1; here an invalid
    // index throws.
    if (plan.actorPassed && actorRow[kTableCount] > 0 && actorRow[kTableCount] < kTableCount)
        HideRow(ctx, plan.actor, actorRow, false);
    // When the own seat is next, a dropped plan ends the handling before the token, the own row,
    // the clock and the play itself are applied.
    if (plan.ownNext) {
        if (plan.dropped)
            return;
        state.net.TurnToken = play.TurnToken;
        KeepAsPrevious(ctx, 0);
        // leadBeforeApplying clears the play to beat before MsgDecode_6 may set it again;
        // leadAfterApplying at the end clears it afterwards.
        if (plan.leadBeforeApplying)
            state.hand.LastPlayType = 0;
        ShowOwnButtons(ctx, plan.buttons);
    }
    // Seats above 0 get a pass bubble; 0 or less means none.
    if (plan.passBubbleSeat > 0) {
        ImageControl& bubble = form.Speak[plan.passBubbleSeat];
        LoadResPicture(static_cast<quint16>(PassBubblePicture(plan.passBubbleSeat)), u"GIF",
                       bubble);
        bubble.show();
        ZOrder(bubble);
    }
    // The own play clock stops before the clock moves on, and only OpenOwnTurn turns it back on.
    state.clock.OwnPlayClock = false;
    PlaceClock(ctx, plan.next);
    if (plan.ownTurnAtClock)
        OpenOwnTurn(state);
    // The points label shows this message's trick points even without a trick winner.
    form.lab_fenshu.setCaption(QString::number(plan.trickPoints));
    MsgDecode_6(ctx, play);
    // After a won trick the handling waits one second instead of starting the turn clock.
    if (plan.pauseAfter) {
        // Events run during the wait; when the mark reports the session ended, nothing more is
        // applied, not even the lead reset at the end.
        const SessionMark mark(state.session);
        ctx.waits.WaitMs(kTrickWonPauseMs);
        if (mark.Ended())
            return;
        if (plan.ownTurnAfterPause)
            OpenOwnTurn(state);
    } else {
        StartPlayClock(ctx, plan.clockSeconds);
    }
    if (plan.leadAfterApplying)
        state.hand.LastPlayType = 0;
}

} // namespace corvana
