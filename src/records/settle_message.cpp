/*
 * Handles a settlement packet. SettleFrame decodes it, hides the turn buttons, stops the turn
 * clocks, sets SettleHold and hands the record to MsgDecode_9. MsgDecode_9 returns early while
 * StoreSettleRecord reports false. Otherwise it takes the leavings gathered during the settlement,
 * builds one SettleSheet and passes it through ShowOpponentCards, BookSeats and Close, which show
 * the sheet, store the hand and start the countdown. All steps share the ClientState in ctx.table.
 * BookSeats must run before Close raises CurJuNum: its marks go to CurJuNum + 1, the number Close
 * then gives the sheet and the saved record.
 */
#include "records/settle_message.h"

#include "controls/sound/sound_player.h"
#include "platform/clock.h"
#include "platform/lobby_link.h"
#include "play/hand_view.h"
#include "play/table_context.h"
#include "records/forms/score_form.h"
#include "records/records_windows.h"
#include "shop/user_chip.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace corvana {
namespace {

// The sheet counts signed; coins beyond its range are held at its top.
qint64 CoinsOf(quint64 coins) {
    // Example: 2^63 coins exceed kTop and come back as 2^63 - 1, while any smaller count passes
    // unchanged.
    constexpr auto kTop = static_cast<quint64>(std::numeric_limits<qint64>::max());
    return static_cast<qint64>(std::min(coins, kTop));
}

// Builds one name and picture index per seat into a value, so later seating changes do not reach a
// sheet built from it.
SheetNames NamesOf(const ClientState& state) {
    SheetNames names;
    for (int s = 0; s < kSeatCount; ++s)
        names[s] = {state.seating.HandNames[s].Name, state.seating.HandNames[s].PicIndex};
    return names;
}

void HideAll(ControlArray<ImageControl>& controls, int count) {
    // Stops at the first index without a control, so count is only an upper bound.
    for (int i = 0; i < count && controls.Exists(i); ++i)
        controls[i].hide();
}

void ShowOpponentCards(SettleContext& ctx, const SettleSheet& sheet) {
    // Seat 0 is skipped, so only the other seats have their remaining cards put into their
    // records.
    for (int s = 1; s < kSeatCount; ++s) {
        const auto& cards = sheet.seats[s].cardsLeft;
        SeatRecord& seat = ctx.table.state.seats[s];
        // A seat with no card list in the sheet gets count 0, which skips both the copy and the
        // sort.
        seat.CardCount = static_cast<std::int16_t>(cards ? cards->size() : 0);
        for (int j = 0; j < seat.CardCount; ++j)
            seat.Cards[j].Value = (*cards)[j];
        if (seat.CardCount > 0)
            SortHandByPoints(ctx.table, s, seat.CardCount);
    }
}

// The hand's records keep every seat; the seat of a player who left during the settlement stays
// as his leaving left it, empty.
void BookSeats(ClientState& state, MainForm& form, const SettleSheet& sheet,
               const SettleLeavings& left) {
    for (int s = 0; s < kSeatCount; ++s) {
        const SeatSettlement& seat = sheet.seats[s];
        state.settle.HeroTotals[s] = seat.heroTotal;
        // The mark goes to the next hand's number, which Close then makes current; the guard below
        // 200 keeps that index at most 200.
        if (seat.zeroMark && state.hand.CurJuNum < 200)
            state.table.HandMarks[s][state.hand.CurJuNum + 1] = true;
        // A leaver still gets the hero total and mark above, but no coins, count or level.
        if (left.seats[s])
            continue;
        PlayerDetail& detail = state.seating.Detail[s];
        detail.Coins = static_cast<quint64>(seat.coins); // never below 0
        // The counts come from the server's player records; a count at its top stays there.
        qint32& count = seat.won ? detail.WinCount : detail.LoseCount;
        if (count < std::numeric_limits<qint32>::max())
            ++count;
        // The level caption changes only when the sheet carries a text and the seat has a Level
        // control; raise puts it above the controls it overlaps.
        if (seat.levelText && form.Level.Exists(s)) {
            form.Level[s].setCaption(*seat.levelText);
            form.Level[s].raise();
        }
    }
}

void ShowHeads(SettleContext& ctx) {
    const ClientState& state = ctx.table.state;
    ScoreForm& score = ctx.records.Score();
    for (int s = 0; s < kSeatCount; ++s) {
        const QString& index = state.seating.HandNames[s].PicIndex;
        // A seat without a picture index keeps whatever picture its Tou control already shows.
        if (index.isEmpty())
            continue;
        bool ok = false;
        const int k = index.toInt(&ok);
        // Example: "3" loads HeadPicId[3] when 3 is below kHeadCount, while "x", "-1" or an index
        // past the table clear the picture.
        if (ok && k >= 0 && k < kHeadCount)
            LoadGifEntry(score.Tou[s], state.pictures.HeadPicId[k]);
        else
            score.Tou[s].setPicture({}); // no such head: show none
    }
}

void ShowCountdown(SettleContext& ctx) {
    ClientState& state = ctx.table.state;
    MainForm& form = ctx.table.form;
    // Places the timer image at base positions times the layout scales, with the number offset
    // inside it.
    form.Time_Img.Move(110 * state.table.LayoutScaleX, 500 * state.table.LayoutScaleY);
    form.Number.Move(form.Time_Img.Left() + 48 * state.table.LayoutScaleX,
                     form.Time_Img.Top() + 5 * state.table.LayoutScaleY);
    // Ends the hold that SettleFrame set and starts the next-hand clock from now; a restored away
    // player gets 1 second instead of 15.
    state.hand.SettleHold = false;
    state.clock.NextHandClock = true;
    state.clock.NextHandMark = ctx.clock.NowMs();
    state.clock.TurnSecondsLeft = state.clock.AwayRestore ? 1 : 15;
    form.Number.setCaption(QString::number(state.clock.TurnSecondsLeft));
    // The number's caption is set to black before both controls are shown and put in order.
    QPalette black = form.Number.palette();
    black.setColor(QPalette::WindowText, Qt::black);
    form.Number.setPalette(black);
    form.Number.show();
    form.Time_Img.show();
    ZOrder(form.Time_Img, 0);
    ZOrder(form.Number, 0);
    form.lblBeishu.hide();
    form.lblDifen.hide();
}

void ShowTicker(MainForm& form, int line, const QString& text) {
    // A missing ticker line is ignored; otherwise its old items are replaced by the single text.
    if (!form.Sysmsg.Exists(line))
        return;
    form.Sysmsg[line].clear();
    form.Sysmsg[line].addItem(text);
}

// A leaving during the settlement named its player in the ticker, as one after the sheet does.
void ShowNextHandTicker(MainForm& form, const SettleLeavings& left) {
    if (left.tickerLine.isEmpty()) {
        ShowTicker(form, 0, QStringLiteral("请点击【继续】按钮继续游戏！"));
        ShowTicker(form, 1, QStringLiteral("游戏将在15秒内开始"));
        return;
    }
    ShowTicker(form, 0, left.tickerLine);
    if (form.Sysmsg.Exists(1))
        form.Sysmsg[1].clear();
}

void Close(SettleContext& ctx, const SettleSheet& sheet, const SettleLeavings& left) {
    ClientState& state = ctx.table.state;
    MainForm& form = ctx.table.form;
    const SheetNames names = NamesOf(state);
    // Raised first, so the sheet, the saved record and the next hand all use the new number.
    state.hand.CurJuNum += 1;
    ctx.records.ShowSettlement(sheet, state.hand.CurJuNum, names, {});
    const QString unit = sheet.coinsInGold ? QStringLiteral("金币") : QStringLiteral("金条");
    // Only staying seats get a new cash caption in the unit coinsInGold picks, and the loop stops
    // at the first seat without a Cash control.
    for (int s = 0; s < kSeatCount && form.Cash.Exists(s); ++s)
        if (!left.seats[s])
            form.Cash[s].setCaption(QString::number(sheet.seats[s].coins) + unit);
    ShowHeads(ctx);
    // A restored away player skips centring the score window and the due score time.
    if (!state.clock.AwayRestore) {
        ctx.records.Score().CentreOverMain();
        state.prize.ScoreDue = true;
        state.settle.ScoreDueTime = ctx.clock.NowMs();
    }
    ctx.records.SaveHandRecord(state.hand.CurJuNum, names);
    for (KitLabel* label : {&form.ImgDefen0, &form.ImgDefen1, &form.ImgDefen2, &form.ImgDefen3,
                            &form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3})
        label->hide();
    // Unblocks button 2 and marks the hand ended and the table unprepared before the countdown
    // starts.
    state.table.AnNiuBlocked[2] = false;
    state.hand.GameRunning = false;
    state.session.TablePrepared = false;
    ShowNextHandTicker(form, left);
    ShowCountdown(ctx);
    if (state.sounds.SoundEffectsOn) {
        // The own record tells whether the hand was won.
        const bool won = state.settle.inbox.SettleRecords[0].Won == 1;
        ctx.table.sound.PlayWave(state.sounds.PkSoundDir + (won ? QStringLiteral("sys121.wav")
                                                                : QStringLiteral("sys150.wav")),
                                 false);
        ctx.table.sound.SetWaveVolume(3000);
    }
}

} // namespace

void MsgDecode_9(SettleContext& ctx, const SettleMessage& record) {
    ClientState& state = ctx.table.state;
    // Until StoreSettleRecord reports true nothing below runs, so SettleHold stays set.
    if (!StoreSettleRecord(state.settle.inbox, state.seats, record))
        return;
    // std::exchange reads the leavings and resets them, so each set of leavings feeds one sheet
    // only.
    const SettleLeavings left = std::exchange(state.settle.LeftDuring, {});
    std::array<qint64, kSeatCount> coins{};
    for (int s = 0; s < kSeatCount; ++s)
        coins[s] = CoinsOf(left.seats[s] ? left.coins[s] : state.seating.Detail[s].Coins);
    // The hero totals passed in are the earlier ones; BookSeats then overwrites them from this
    // sheet.
    const SettleSheet sheet =
        BuildSettleSheet({state.settle.inbox.SettleRecords, state.settle.inbox.SettleFeeText,
                          state.view.BombLog, coins, state.settle.HeroTotals, state.hand.CurJuNum},
                         record);
    MainForm& form = ctx.table.form;
    HideAll(form.shanImage, 3);
    HideAll(form.first, 4);
    ShowOpponentCards(ctx, sheet);
    BookSeats(state, form, sheet, left);
    Close(ctx, sheet, left);
}

void SettleFrame(SettleContext& ctx, const GamePacket& Msg) {
    ClientState& state = ctx.table.state;
    MainForm& form = ctx.table.form;
    const SettleMessage record = DecodeSettleMessage(Msg);
    // Hides and disables indexes 0 to 2 of both Img_3 and Operation wherever a control exists.
    for (int i = 0; i < 3; ++i) {
        for (auto* controls : {&form.Img_3, &form.Operation}) {
            if (controls->Exists(i)) {
                (*controls)[i].hide();
                (*controls)[i].setEnabled(false);
            }
        }
    }
    // Stops the own, turn and next-hand clocks and resets the tick count; ShowCountdown restarts
    // only the next-hand clock.
    state.clock.OwnPlayClock = false;
    state.clock.TurnClock = false;
    state.pump.TurnClockTicks = 0;
    state.clock.NextHandClock = false;
    state.view.MayAct = false;
    state.hand.OwnTurn = false;
    form.Number.hide();
    form.Time_Img.hide();
    state.hand.SettleHold = true;
    // Empties all kSheetLists lists before a record may fill them.
    for (int j = 0; j < kSheetLists; ++j)
        ctx.records.Score().SetLines(j, {});
    MsgDecode_9(ctx, record);
    // This and the steps after it run after every record, whether or not the sheet was shown.
    if (state.match.G_MatchType >= 2)
        form.TimerKeepAlive.setEnabled(true);
    SendSettlementOrders(form, state);
    // A window hidden by the boss key is shown again with the lobby, and the flag is cleared.
    if (state.table.BossKeyDown) {
        form.showNormal();
        ctx.table.lobby.RestoreLobby();
        form.activateWindow();
        state.table.BossKeyDown = false;
    }
}

} // namespace corvana
