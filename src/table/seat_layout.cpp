/*
 * Lays out the table's seat side for the layout scale held in the state. InitSeatLayout builds one
 * LayoutGrid and runs each section in a fixed order, passing it the grid so every design
 * coordinate is scaled alike. Seat and toolbar arrays start with element 0 only: the sections load
 * the other elements and then place them from the per-seat point tables, indexed by display seat.
 * Along the way they put the start animation, badge animation, toolbar flags, boss key flag and
 * hand marks back to their start values.
 */
#include "table/seat_layout.h"

#include "controls/kit/z_order.h"
#include "state/image_res_tables.h"
#include "table/design_font.h"
#include "table/layout_grid.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <array>

namespace corvana {

namespace {

constexpr int kSeats = TableState::kSeats;
using SeatPoints = std::array<GridPoint, kSeats>;

// Display seats: 0 the player at the bottom, 1 left, 2 top, 3 right.
constexpr SeatPoints kHeads{{{10, 668}, {7, 15}, {350, 15}, {693, 15}}};
// Replaces the upper heads' designed top of 15 on the small layout; the badges, names and money
// keep their tables' tops.
constexpr double kUpperHeadTopSmall = 18;
constexpr SeatPoints kBadges{{{68, 730}, {50, 60}, {394, 60}, {740, 60}}};
constexpr SeatPoints kNames{{{181, 700}, {165, 15}, {509, 15}, {852, 15}}};
constexpr SeatPoints kMoney{{{181, 724}, {165, 40}, {509, 40}, {852, 40}}};
constexpr SeatPoints kLevels{{{181, 744}, {165, 64}, {509, 64}, {852, 64}}};
constexpr SeatPoints kReadyMarks{{{460, 595}, {60, 310}, {460, 108}, {900, 310}}};
constexpr SeatPoints kFinishMarks{{{460, 595}, {60, 310}, {460, 108}, {890, 310}}};
constexpr SeatPoints kEmoticons{{{510, 441}, {197, 341}, {452, 165}, {752, 262}}};

constexpr double kSmallSeatFont = 8;
constexpr double kToolbarStepX = 70;
constexpr double kToolbarRowStepY = 32;

// All three frames share one rectangle and are brought to the front, hidden. The timer is stopped
// and the step set to 0, so the next start animation begins from step 0.
void LayOutStartAnimation(MainForm& form, TableState& state, const LayoutGrid& grid) {
    for (int i = 0; i <= 2; ++i) {
        form.Picture_ani[i].Place(grid.Rect(458, 370, 111, 133));
        ZOrder(form.Picture_ani[i], 0);
        form.Picture_ani[i].hide();
    }
    form.Timer_ani.setEnabled(false);
    state.StartAnimRunning = false;
    state.StartAnimStep = 0;
}

void LayOutEmoticons(MainForm& form, const LayoutGrid& grid) {
    for (int seat = 0; seat < kSeats; ++seat) {
        ucAniGIF& player = *form.ucAni_BBQS[seat];
        player.Place(grid.Rect(kEmoticons[seat].left, kEmoticons[seat].top, 65, 65));
        ZOrder(player, 0);
    }
}

void LayOutHeads(MainForm& form, const LayoutGrid& grid) {
    // The player's head keeps a larger 85 by 90 box. Heads 1 to 3 are loaded at 70 by 62 and
    // placed in a second loop once all exist.
    form.Tou[0].Place(grid.Rect(kHeads[0].left, kHeads[0].top, 85, 90));
    ZOrder(form.Tou[0], 0);
    for (int seat = 1; seat < kSeats; ++seat) {
        ImageControl& head = form.Tou.Load(seat);
        grid.Resize(head, 70, 62);
        head.show();
        ZOrder(head, 0);
    }
    for (int seat = 1; seat < kSeats; ++seat) {
        const double top = grid.Small() ? kUpperHeadTopSmall : kHeads[seat].top;
        grid.MoveTo(form.Tou[seat], kHeads[seat].left, top);
    }
}

void LayOutBadges(MainForm& form, TableState& state, const LayoutGrid& grid) {
    for (int seat = 0; seat < kSeats; ++seat)
        grid.MoveTo(form.img_vip[seat], kBadges[seat].left, kBadges[seat].top);
    // Every badge starts hidden with its animation counters at zero and the shared animation flag
    // off.
    for (int seat = 0; seat < kSeats; ++seat) {
        form.img_vip[seat].hide();
        state.VipTicks[seat] = 0;
        state.VipPhase[seat] = 0;
    }
    state.VipAnimOn = false;
}

void LayOutMembershipPanel(MainForm& form, const LayoutGrid& grid) {
    form.img_vipshow.Place(grid.Rect(360, 140, 308, 292));
    form.img_buyvip.Place(grid.Rect(400, 390, 223, 32));
    form.img_vipclose.Place(grid.Rect(635, 150, 25, 25));
    for (ImageControl* part : {&form.img_vipshow, &form.img_buyvip, &form.img_vipclose})
        part->hide();
}

void LayOutJadeButtons(MainForm& form, const LayoutGrid& grid) {
    grid.MoveTo(form.ImgJadeExch, 3, 623);
    form.ImgJadeExch.setTag(QStringLiteral("0"));
    form.ImgJadeExch.show();
    LoadGifPicture(form.ImgJadeExch, 560);
    grid.MoveTo(form.ImgJadeTask, 3, 450);
    form.ImgJadeTask.setTag(QStringLiteral("0"));
    form.ImgJadeTask.hide();
    ZOrder(form.ImgJadeTask, 0);
    LoadGifPicture(form.ImgJadeTask, 501);
}

// Button 0 alone, then two rows of four, each button placed from the one before it.
void LayOutToolbar(MainForm& form, TableState& state, const ImageResTables& pictures,
                   const LayoutGrid& grid) {
    // Button 0 exists already, so the loop loads 1 onwards and brings each to the front.
    for (int i = 1; i < TableState::kToolbarButtons; ++i) {
        ImageControl& button = form.AnNiu.Load(i);
        button.show();
        ZOrder(button, 0);
    }
    for (int i = 0; i < TableState::kToolbarButtons; ++i) {
        state.AnNiuBlocked[i] = false;
        state.AnNiuHover[i] = false;
        grid.Resize(form.AnNiu[i], i == 0 ? 50 : 60, 30);
        // Picture entries are the even ones with 6 skipped: buttons 0, 1 and 2 take 0, 2 and 4,
        // button 3 takes 8 and button 4 takes 10.
        const int entry = i < 3 ? 2 * i : 2 * i + 2;
        LoadGifEntry(form.AnNiu[i], pictures.AnNiuPicId[entry]);
    }
    // Set after the loop, which clears every flag, so button 2 is the one that starts blocked.
    state.AnNiuBlocked[2] = true;

    grid.MoveTo(form.AnNiu[0], 573, 730);
    grid.MoveTo(form.AnNiu[1], 648, 699);
    // Buttons 2 to 4 step right from button 1 by grid.X(70) each, so button 4 sits three steps
    // right of it. Button 5 drops one row step below button 1, and each later button steps right
    // from the one before.
    for (int i = 2; i < TableState::kToolbarButtons; ++i) {
        ImageControl& button = form.AnNiu[i];
        if (i == 5) {
            button.Move(form.AnNiu[1].Left(), form.AnNiu[1].Top() + grid.Y(kToolbarRowStepY));
            continue;
        }
        const ImageControl& previous = form.AnNiu[i - 1];
        button.Move(previous.Left() + grid.X(kToolbarStepX), previous.Top());
    }
}

void LayOutSeatLabels(MainForm& form, TableState& state, const LayoutGrid& grid) {
    for (int seat = 1; seat < kSeats; ++seat) {
        for (ControlArray<KitLabel>* labels :
             {&form.Nid, &form.Cash, &form.Level, &form.lbl_score, &form.lbl_sort})
            labels->Load(seat).show();
        if (grid.Small()) {
            // Level(0) shrinks with the upper seats; the other own labels keep their font.
            for (KitLabel* label : {&form.Cash[seat], &form.Level[seat], &form.Level[0],
                                    &form.lbl_score[seat], &form.lbl_sort[seat]})
                SetFontSize(*label, kSmallSeatFont);
        }
    }
    for (int i = 0; i <= 2; ++i)
        form.lbl_matchinfo[i].setCaption(QString());
    state.BossKeyDown = false;
    // Seat 0's labels exist from the start, so this loop covers all four seats.
    for (int seat = 0; seat < kSeats; ++seat) {
        grid.MoveTo(form.Nid[seat], kNames[seat].left, kNames[seat].top);
        grid.MoveTo(form.Cash[seat], kMoney[seat].left, kMoney[seat].top);
        grid.MoveTo(form.Level[seat], kLevels[seat].left, kLevels[seat].top);
    }
}

void LayOutBottomStrip(MainForm& form, const LayoutGrid& grid) {
    grid.MoveTo(form.Location, 760, 668);
    ZOrder(form.Location, 0);
    form.imgword1.Place(grid.Rect(640, 662, 29, 27));
    form.imgword1.setTag(QStringLiteral("0"));
    LoadGifPicture(form.imgword1, 660);
    form.imgword2.Place(grid.Rect(668, 662, 29, 27));
    form.imgword2.setTag(QStringLiteral("0"));
    LoadGifPicture(form.imgword2, 664);
    form.imgLocation.setStretch(true);
    form.imgLocation.Place(grid.Rect(631, 654, 394, 39));
    // The room name lies above the strip picture.
    ZOrder(form.Location, 0);
}

// The ready marks get a 70 by 29 box, while the finish marks are only moved and keep their size.
void LayOutMarks(MainForm& form, const LayoutGrid& grid) {
    for (int seat = 1; seat < kSeats; ++seat) {
        form.OK.Load(seat);
        form.first.Load(seat);
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        form.OK[seat].Place(grid.Rect(kReadyMarks[seat].left, kReadyMarks[seat].top, 70, 29));
        grid.MoveTo(form.first[seat], kFinishMarks[seat].left, kFinishMarks[seat].top);
    }
}

void LayOutGoodsButton(MainForm& form, const LayoutGrid& grid) {
    // Only the small layout shrinks the goods button, scaling its current width and height by the
    // grid factors before it is moved.
    if (grid.Small())
        form.Bank.Move(form.Bank.Left(), form.Bank.Top(), form.Bank.Width() * grid.sx,
                       form.Bank.Height() * grid.sy);
    grid.MoveTo(form.Bank, 699, 661);
    form.Bank.show();
    ZOrder(form.Bank, 0);
}

// The calling hint stands at one place on both layouts.
void LayOutCallingHint(MainForm& form) {
    for (ImageControl* part : {&form.jiaopai_pic, &form.jiaopai_info}) {
        part->setEnabled(false);
        part->hide();
    }
    // Raw coordinates, not grid ones, keep the hint at one place on both layouts; the text picture
    // sits 8 right and 20 down from the picture.
    form.jiaopai_pic.Move(380, 310);
    form.jiaopai_info.Move(form.jiaopai_pic.Left() + 8, form.jiaopai_pic.Top() + 20);
}

} // namespace

void InitSeatLayout(MainForm& form, TableState& state, const ImageResTables& pictures) {
    // One grid serves every section, built once from the state.
    const LayoutGrid grid(state);
    LayOutStartAnimation(form, state, grid);
    LayOutEmoticons(form, grid);
    LayOutHeads(form, grid);
    LayOutBadges(form, state, grid);
    LayOutMembershipPanel(form, grid);
    LayOutJadeButtons(form, grid);
    LayOutToolbar(form, state, pictures, grid);
    LayOutSeatLabels(form, state, grid);
    LayOutBottomStrip(form, grid);
    LayOutMarks(form, grid);
    for (auto& hand : state.HandMarks)
        hand.fill(false);
    LayOutGoodsButton(form, grid);
    form.lbl_matchtime.setCaption(QString());
    form.lbl_matchtime.hide();
    state.roombase = 200;
    LayOutCallingHint(form);
}

} // namespace corvana
