/*
 * Connects the pure clock steps to the table window. Each tick function passes the step the
 * visibility of the window's buttons and the session flags, shows the resulting face, and at zero
 * carries out the chosen action. The calling tick sends a call or pass packet and closes the
 * calling phase. The play tick marks the own turn, may put the table away, presses pass or plays
 * the last card, then hides the buttons and the clock and restarts the clock's seconds. The
 * between-hands tick prepares the table for the next hand.
 */
#include "turn_clock_view.h"

#include "controls/sound/sound_player.h"
#include "play/away_mode.h"
#include "play/card_input.h"
#include "play/next_hand.h"
#include "play/own_cards.h"
#include "play/own_play_view.h"
#include "play/table_context.h"
#include "play/turn_clock.h"
#include "protocol/calling_messages.h"
#include "protocol/send_msg.h"
#include "state/client_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <QPalette>

namespace corvana {
namespace {

void ShowFace(TableContext& ctx, const ClockFace& face) {
    if (!face.stepped)
        return;
    if (face.shown)
        ShowClockSeconds(ctx.form.Number, *face.shown, face.red);
    else
        ShowClockSeconds(ctx.form.Number, 0, face.red);
    if (face.warningSound) {
        ctx.sound.PlayWave(ctx.state.sounds.SoundFile[6], false);
        ctx.sound.SetWaveVolume(3000);
    }
}

// The own leading turn run out: the hand's last card is played.
void PlayLastCard(TableContext& ctx) {
    LowerAllRaised(ctx);
    SeatRecord& own = ctx.state.seats[0];
    // The bounds check keeps a zero or oversized count from indexing outside Cards; with no card
    // nothing is raised, but the play is still attempted.
    if (own.CardCount > 0 && own.CardCount <= kHandSize)
        SetRaised(ctx, own.Cards[static_cast<size_t>(own.CardCount - 1)].Ind, true);
    PlaySelectedCards(ctx);
    ctx.form.Operation[1].setTag(QStringLiteral("0"));
}

} // namespace

void HideClock(MainForm& form) {
    form.Time_Img.hide();
    form.Number.hide();
}

void ShowClockSeconds(KitLabel& Number, int seconds, bool red) {
    Number.setCaption(QString::number(seconds));
    QPalette palette = Number.palette();
    palette.setColor(QPalette::WindowText, red ? QColor(255, 0, 0) : QColor(0, 255, 0));
    Number.setPalette(palette);
}

void CallingClockTick(TableContext& ctx, qint64 nowMs) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const CallClockStep step =
        StepCallClock(state.clock, nowMs, state.view.CallPhase, state.session.SessionReady,
                      form.Img_3[1].isVisible(), form.Img_3[0].isVisible(), state.sounds.VoiceOn);
    ShowFace(ctx, step.face);
    if (step.call == AutoCall::None)
        return;
    const bool call = step.call == AutoCall::CallLastCard;
    GamePacket packet =
        BuildCallPacket(state.seats[0].SeatMask, call ? CallChoice::Call : CallChoice::Pass,
                        call ? state.seats[0].Cards[kHandSize - 1].Value : 0);
    state.view.CallPhase = false;
    for (int i = 0; i <= 2; ++i)
        form.Img_3[i].hide();
    SendMsg(state.net, packet, state.seats[0].UserName);
    HideClock(form);
}

void PlayClockTick(TableContext& ctx) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const PlayClockStep step = StepPlayClock(state.clock, state.pump.TurnClockTicks,
                                             state.session.SessionReady, state.seating.TimeoutLimit,
                                             form.Operation[2].isVisible(), state.sounds.VoiceOn);
    ShowFace(ctx, step.face);
    if (!step.timeUp)
        return;
    // OwnTurn stays true only while the automatic move is made, as PlayClockStep asks.
    state.hand.OwnTurn = true;
    if (step.enterAway)
        PutTableAway(ctx);
    if (step.move == AutoMove::Pass)
        Operation_Click(ctx, 2); // as the player's press: a visible notice goes too
    else if (step.move == AutoMove::PlayLastCard)
        PlayLastCard(ctx);
    for (int i = 0; i <= 2; ++i)
        form.Operation[i].hide();
    state.hand.OwnTurn = false;
    HideClock(form);
    EndTimedOutTurn(state.clock);
}

void BetweenHandsClockTick(TableContext& ctx, qint64 nowMs, const NextHandSteps& steps) {
    ClientState& state = ctx.state;
    MainForm& form = ctx.form;
    const NextHandClockStep step =
        StepNextHandClock(state.clock, nowMs, state.session.SessionReady);
    ShowFace(ctx, step.face);
    if (!step.timeUp)
        return;
    HideClock(form);
    steps.hideRecordsWindows();
    // If the table was never prepared, the start button gets its normal picture and is blocked.
    if (!state.session.TablePrepared) {
        if (form.AnNiu.Exists(kStartButton))
            LoadGifEntry(form.AnNiu[kStartButton], state.pictures.AnNiuPicId[kStartNormalPicture]);
        state.table.AnNiuBlocked[kStartButton] = true;
    }
    PrepareTableOnce(ctx);
    steps.StopJadeNum();
    ShowAnnouncedShuffle(ctx);
}

} // namespace corvana
