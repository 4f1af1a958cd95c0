/*
 * Draws the jackpot amount on the prize bar's digit labels, either at once or as a roll that
 * ShowPrizePool advances one step per call. The roll's progress lives in the shared PrizeState
 * fields PoolRolling, PoolDigitsSettled, PoolRollDigit and PoolStepTime. ApplyJackpot stores a new
 * value and chooses between the two ways of showing it, and the caller must keep calling
 * ShowPrizePool for a roll to finish.
 */
#include "shop/jackpot.h"

#include "platform/clock.h"
#include "shop/prize_context.h"
#include "shop/prize_text.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

constexpr int kDigitLabels = 12;
constexpr int kUnitsLabel = kDigitLabels - 1;
constexpr int kBlankedWhileUnitsRoll = 10; // labels 0 to 9
constexpr quint8 kSettleDigit = 10;
constexpr quint8 kFirstFastDigit = 5;
constexpr qint64 kSlowStepMs = 200;
constexpr qint64 kFastStepMs = 100;

bool FitsLabels(const QString& text) {
    return text.size() <= kDigitLabels;
}

// Position p counts from the units digit.
void ShowPosition(MainForm& form, int position, const QString& caption) {
    // Position 0 is label 11 and position 11 is label 0.
    KitLabel& label = form.Lb_prize[kUnitsLabel - position];
    label.setCaption(caption);
    label.show();
}

QString CharacterAt(const QString& text, int position) {
    // Counts from the end of the text, so position 0 is the last character; for "350", position 2
    // gives "3".
    return text.mid(text.size() - 1 - position, 1);
}

void ShowAtOnce(MainForm& form, const QString& text) {
    // Every label is emptied and hidden first, so a shorter value leaves no old digits on its
    // left.
    for (int i = 0; i < kDigitLabels; ++i) {
        form.Lb_prize[i].setCaption(QString());
        form.Lb_prize[i].hide();
    }
    for (int p = 0; p < text.size(); ++p)
        ShowPosition(form, p, CharacterAt(text, p));
}

bool CountingStepDue(const PrizeState& prize, qint64 now) {
    // 0 is the roll's start: its first step comes at once.
    if (prize.PoolStepTime == 0)
        return true;
    const qint64 wait = prize.PoolRollDigit < kFirstFastDigit ? kSlowStepMs : kFastStepMs;
    return now - prize.PoolStepTime > wait;
}

void RollStep(PrizeContext& ctx, const QString& text) {
    PrizeState& prize = ctx.state.prize;
    MainForm& form = ctx.form;
    // The higher positions show their counting digit only on the ticks of a step.
    if (prize.PoolDigitsSettled == 0) {
        // Only labels 0 to 9 (positions 2 and up) are blanked, on every call until the units
        // settles; labels 10 and 11 keep their caption between ticks.
        for (int i = 0; i < kBlankedWhileUnitsRoll; ++i) {
            form.Lb_prize[i].setCaption(QString());
            form.Lb_prize[i].hide();
        }
    }
    const int length = static_cast<int>(text.size());
    if (prize.PoolDigitsSettled >= length) {
        prize.PoolRolling = false;
        return;
    }
    // Digit 10 means 0 to 9 have all been shown, so this call puts the real character in place and
    // the next position starts again from 0; for "350", the units shows '0' and counting moves on
    // to the tens.
    if (prize.PoolRollDigit >= kSettleDigit) {
        ShowPosition(form, prize.PoolDigitsSettled, CharacterAt(text, prize.PoolDigitsSettled));
        ++prize.PoolDigitsSettled;
        // PoolStepTime is not touched when a digit settles, so the next position's first step
        // waits the slow interval from the last counting step.
        prize.PoolRollDigit = 0;
        return;
    }
    const qint64 now = ctx.clock.NowMs();
    if (!CountingStepDue(prize, now))
        return;
    const QString digit = QString::number(prize.PoolRollDigit);
    for (int p = prize.PoolDigitsSettled; p < length; ++p)
        ShowPosition(form, p, digit);
    ++prize.PoolRollDigit;
    prize.PoolStepTime = now;
}

} // namespace

void ShowPrizePool(PrizeContext& ctx) {
    PrizeState& prize = ctx.state.prize;
    const QString text = PrizeText(prize.NewPrizePool);
    if (!FitsLabels(text)) {
        prize.PoolRolling = false;
        return;
    }
    if (prize.PoolRolling)
        RollStep(ctx, text);
    else
        ShowAtOnce(ctx.form, text);
}

void ApplyJackpot(PrizeContext& ctx, double value) {
    if (!FitsLabels(PrizeText(value)))
        return;
    PrizeState& prize = ctx.state.prize;
    // A roll starts only from a value already above 0 that differs; it is drawn by later
    // ShowPrizePool calls, not here.
    if (prize.NewPrizePool > 0 && prize.NewPrizePool != value) {
        prize.NewPrizePool = value;
        prize.PoolStepTime = 0;
        prize.PoolDigitsSettled = 0;
        prize.PoolRollDigit = 0;
        prize.PoolRolling = true;
        return;
    }
    prize.PoolRolling = false;
    prize.NewPrizePool = value;
    ShowPrizePool(ctx);
}

} // namespace corvana
