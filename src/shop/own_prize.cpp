/*
 * Runs the player's own prize display after a hand: an animated banner and up to eleven sprite
 * digit cells that spin and then stop on NewMyPrize. StartOwnPrizeRoll arms the roll, and
 * RollMyPrize, called repeatedly while MyPrizeDue holds, moves it through the RollState stages.
 * SettleOwnPrize shows the amount without spinning, and HideOwnPrize takes it all away. The end of
 * the shown stage also releases a score sheet held back by ScoreDue.
 */
#include "shop/own_prize.h"

#include "platform/clock.h"
#include "shop/prize_context.h"
#include "shop/prize_text.h"
#include "state/client_state.h"
#include "table/main_form.h"

#include <algorithm>

namespace corvana {
namespace {

constexpr int kLastCell = 10;
constexpr int kCells = kLastCell + 1;
constexpr int kBannerFrameMs = 200;
constexpr int kSlowSpinMs = 100;
constexpr int kFastSpinMs = 50;
constexpr qint64 kSlowSpinForMs = 1000;
constexpr qint64 kFastSpinForMs = 2000;
constexpr qint64 kShownForMs = 5000;
constexpr int kRandomFrames = 9; // a hidden cell starts on 0 to 8

// The roll's states, as the prize state keeps them.
enum RollState : quint8 {
    kNotStarted = 0,
    kSpinSlow = 1,
    kSpinFast = 5,
    kToStop = 10,
    kShown = 11,
};

// The amount's characters from the units leftwards; nothing when they do not fit the cells.
QString CellText(const PrizeState& prize) {
    const QString text = PrizeText(prize.NewMyPrize);
    // An amount of twelve or more characters gives an empty text, so no cell is touched and the
    // banner shows alone.
    return text.size() <= kCells ? text : QString();
}

int DigitFrame(QChar character) {
    return character.isDigit() ? character.digitValue() : 0;
}

QChar CharacterFromUnits(const QString& text, int fromUnits) {
    return text.at(text.size() - 1 - fromUnits);
}

void ShowBannerAnimated(MainForm& form) {
    APNG& banner = form.APNG_prize;
    // Only a hidden banner is started, so a banner already animating keeps its frame timing.
    if (banner.isHidden()) {
        banner.show();
        ZOrder(banner, 0);
        banner.Start(-1, kBannerFrameMs);
    }
}

void PauseAndHideCells(MainForm& form) {
    ControlArray<APNG>& cells = form.APNG_prizenum;
    for (int i = 0; i <= cells.UBound(); ++i) {
        if (!cells.Exists(i))
            continue;
        cells[i].Pause();
        if (!cells[i].isHidden())
            cells[i].hide();
    }
}

void StopOnAmount(MainForm& form, const QString& text) {
    for (int k = 0; k < text.size(); ++k)
        form.APNG_prizenum[kLastCell - k].Pause(DigitFrame(CharacterFromUnits(text, k)));
}

void BeginSpinning(PrizeContext& ctx, const QString& text) {
    MainForm& form = ctx.form;
    ShowBannerAnimated(form);
    for (int k = 0; k < text.size(); ++k) {
        APNG& cell = form.APNG_prizenum[kLastCell - k];
        if (cell.isHidden()) {
            // The draw times 9 gives a start frame of 0 to 8, so a draw of 0.5 gives 4; a draw of
            // 1 would give 9, and the clamp holds it to 8.
            const double draw = ctx.steps.uniform();
            cell.Pause(std::clamp(static_cast<int>(kRandomFrames * draw), 0, kRandomFrames - 1));
            cell.show();
            ZOrder(cell, 0);
        }
        // Cells already on show keep their frame but are restarted at the slow rate too.
        cell.Start(-1, kSlowSpinMs);
    }
}

void EndRoll(PrizeContext& ctx) {
    PrizeState& prize = ctx.state.prize;
    HideOwnPrize(ctx);
    prize.MyPrizeDue = false;
    // A sheet held back while the prize rolled is shown now, and its flag is cleared.
    if (prize.ScoreDue) {
        ctx.steps.showScoreSheet();
        prize.ScoreDue = false;
    }
}

} // namespace

void RollMyPrize(PrizeContext& ctx) {
    PrizeState& prize = ctx.state.prize;
    if (!prize.MyPrizeDue) {
        prize.MyPrizeRolling = false;
        return;
    }
    const QString text = CellText(prize);
    const qint64 now = ctx.clock.NowMs();
    // Time since the last stage change. RefreshMyPrizeTime is 0 before the first step, but the
    // first stage does not read this value.
    const qint64 elapsed = now - prize.RefreshMyPrizeTime;
    switch (prize.ReMyPrizeWeiState) {
    case kShown:
        if (elapsed > kShownForMs)
            EndRoll(ctx);
        return;
    case kToStop:
        StopOnAmount(ctx.form, text);
        prize.ReMyPrizeWeiState = kShown;
        break;
    case kNotStarted:
        BeginSpinning(ctx, text);
        prize.ReMyPrizeWeiState = kSpinSlow;
        break;
    case kSpinSlow:
        if (elapsed <= kSlowSpinForMs)
            return;
        for (int k = 0; k < text.size(); ++k)
            ctx.form.APNG_prizenum[kLastCell - k].Start(-1, kFastSpinMs);
        prize.ReMyPrizeWeiState = kSpinFast;
        break;
    case kSpinFast:
        if (elapsed <= kFastSpinForMs)
            return;
        prize.ReMyPrizeWeiState = kToStop;
        break;
    default:
        return;
    }
    // Only stage changes reset the clock, so the slow spin lasts over 1 s, the fast spin over 2 s
    // more and the amount stays over 5 s, about 8 s in all.
    prize.RefreshMyPrizeTime = now;
}

void StartOwnPrizeRoll(PrizeContext& ctx) {
    PrizeState& prize = ctx.state.prize;
    prize.RefreshMyPrizeTime = 0;
    prize.ReMyPrizeWeiState = kNotStarted;
    prize.MyPrizeRolling = true;
    APNG& banner = ctx.form.APNG_prize;
    // Unlike ShowBannerAnimated, this restarts the banner even when it is already showing.
    // MyPrizeDue is not set here; without it, the next RollMyPrize call clears MyPrizeRolling.
    banner.show();
    ZOrder(banner, 0);
    banner.Start(-1, kBannerFrameMs);
}

void SettleOwnPrize(PrizeContext& ctx) {
    MainForm& form = ctx.form;
    ShowBannerAnimated(form);
    const QString text = CellText(ctx.state.prize);
    // All cells are hidden first and then only the amount's cells are shown, so a shorter amount
    // leaves none of a longer one's digits.
    PauseAndHideCells(form);
    StopOnAmount(form, text);
    for (int k = 0; k < text.size(); ++k) {
        APNG& cell = form.APNG_prizenum[kLastCell - k];
        if (cell.isHidden()) {
            cell.show();
            ZOrder(cell, 0);
        }
    }
}

void HideOwnPrize(PrizeContext& ctx) {
    MainForm& form = ctx.form;
    PauseAndHideCells(form);
    form.APNG_prize.Pause();
    form.APNG_prize.hide();
    // MyPrizeDue is left as it is; EndRoll clears it.
    ctx.state.prize.MyPrizeRolling = false;
}

} // namespace corvana
