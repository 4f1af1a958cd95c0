#include "shop/jade_award.h"

#include "controls/kit/z_order.h"
#include "platform/clock.h"
#include "shop/prize_context.h"
#include "state/client_state.h"
#include "table/main_form.h"

namespace corvana {
namespace {

constexpr int kAwardSheet = 803;
constexpr int kFrameSheet = 805;
constexpr int kDigitSheet = 804;
constexpr int kIdleFrameMs = 100;
constexpr int kAwardFrameMs = 200;
constexpr double kDigitWidth = 22;
constexpr double kDigitHeight = 29;

void LoadDigitSheet(APNG& cell) {
    cell.LoadAnimation(kDigitSheet, 0, 0, 1, 10);
    cell.Pause();
}

// Created cells are 0..UBound without gaps: the award loads them in order.
template <typename Action> void ForEachDigitCell(const MainForm& form, Action action) {
    for (int index = 0; index <= form.APNG_JadeNum.UBound(); ++index)
        action(form.APNG_JadeNum[index]);
}

void StopAndHideDigits(MainForm& form) {
    ForEachDigitCell(form, [](APNG& cell) {
        cell.Pause();
        cell.hide();
    });
}

// A character shows its digit; anything else reads as the number 0.
int DigitFrame(QChar character) {
    return character >= u'0' && character <= u'9' ? character.digitValue() : 0;
}

// Left of digit cell j of a row of n inside the frame, from the frame's left edge at scale 1:
// up to four cells 20 apart centred on 201, more in 16-pixel steps from 140.
double DigitOffset(int n, int j) {
    switch (n) {
    case 1:
        return 190;
    case 2:
        return 180 + 20 * j;
    case 3:
        return 170 + 20 * j;
    case 4:
        return 160 + 20 * j;
    default:
        return 140 + 16 * j;
    }
}

void RebuildDigitCells(MainForm& form, int n) {
    ControlArray<APNG>& cells = form.APNG_JadeNum;
    for (int index = cells.UBound(); index > 0; --index)
        cells.Unload(index);
    for (int index = 1; index < n; ++index) {
        APNG& cell = cells.Load(index);
        LoadDigitSheet(cell);
        cell.Move(cell.Left(), cell.Top(), kDigitWidth, kDigitHeight);
    }
}

} // namespace

void initJadeTask(PrizeContext& table) {
    MainForm& form = table.form;
    PrizeState& prize = table.state.prize;
    const double sx = table.state.table.LayoutScaleX;
    const double sy = table.state.table.LayoutScaleY;
    prize.JadeShown = false;
    prize.JadeShownTime = 0;

    APNG& award = form.APNG_Jadefinish;
    award.LoadAnimation(kAwardSheet, 0, 0, 4, 4);
    award.Pause();
    award.hide();
    award.Move(340 * sx, 171 * sy, 350 * sy, 350 * sy);
    ZOrder(award, 0);
    award.Start(-1, kIdleFrameMs);

    APNG& frame = form.APNG_JadeKuang;
    frame.LoadAnimation(kFrameSheet, 0, 0, 1, 1);
    frame.Pause();
    frame.hide();
    frame.Move(award.Left() - 30 * sx, award.Top() + award.Height() - 50 * sx, 418, 86);
    ZOrder(frame, 1);
    frame.Start(-1, kIdleFrameMs);

    APNG& first = form.APNG_JadeNum[0];
    LoadDigitSheet(first);
    first.Move(frame.Left() + 134 * sx, frame.Top() + 30 * sx, kDigitWidth, kDigitHeight);
    ZOrder(first, 0);
    // Cells of an award on screen at a leave would otherwise stay for the next table.
    StopAndHideDigits(form);

    prize.ScoreDue = false;
    prize.MyPrizeDue = false;
    prize.JadeActive = false;
}

void ShowJadeNum(PrizeContext& table) {
    MainForm& form = table.form;
    PrizeState& prize = table.state.prize;
    const double sx = table.state.table.LayoutScaleX;

    APNG& award = form.APNG_Jadefinish;
    award.Start(-1, kAwardFrameMs);
    award.show();
    ZOrder(award, 0);
    APNG& frame = form.APNG_JadeKuang;
    frame.show();
    ZOrder(frame, 0);

    const int n = static_cast<int>(prize.JadeNumText.size());
    RebuildDigitCells(form, n);
    for (int j = 0; j <= form.APNG_JadeNum.UBound(); ++j) {
        APNG& cell = form.APNG_JadeNum[j];
        cell.Move(frame.Left() + DigitOffset(n, j) * sx, frame.Top() + 30 * sx);
        ZOrder(cell, 0);
    }
    ShowJadeDigits(table);

    prize.JadeShownTime = table.clock.NowMs();
    prize.JadeShown = true;
    prize.JadeActive = true;
}

void HideJadeAward(PrizeContext& table) {
    MainForm& form = table.form;
    for (APNG* part : {&form.APNG_Jadefinish, &form.APNG_JadeKuang}) {
        part->Pause();
        part->hide();
    }
    StopAndHideDigits(form);
    // An award taken away by the ready sequence (a press before its notice came) would
    // otherwise stay in progress and hold back the next hand's roll and sheet.
    table.state.prize.JadeShown = false;
    table.state.prize.JadeActive = false;
}

void ShowJadeDigits(PrizeContext& table) {
    MainForm& form = table.form;
    const QString& text = table.state.prize.JadeNumText;
    const int n = static_cast<int>(text.size());
    const int highest = form.APNG_JadeNum.UBound();
    if (highest < n - 1)
        return;
    StopAndHideDigits(form);
    for (int k = 0; k < n; ++k) {
        APNG& cell = form.APNG_JadeNum[highest - k];
        cell.Pause(DigitFrame(text[n - 1 - k]));
        cell.show();
        ZOrder(cell, 0);
    }
}

} // namespace corvana
