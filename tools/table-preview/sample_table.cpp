/*
 * Paints a made-up moment of a hand onto a laid-out MainForm in four steps: it seats the players,
 * deals the own hand, lays out the other seats' cards, then shows the action and status widgets.
 * Positions are design coordinates multiplied by the state's layout scales. Row spacing comes from
 * a loaded card's width, so each row's cards are loaded before any is moved.
 */
#include "sample_table.h"

#include "controls/kit/z_order.h"
#include "state/image_res_tables.h"
#include "state/table_state.h"
#include "table/main_form.h"
#include "table/table_pictures.h"

#include <array>

namespace corvana {

namespace {

// One seat's captions as shown, plus an index into HeadPicId and the points shown beside the seat.
struct SamplePlayer {
    const char* name;
    const char* coins;
    const char* level;
    int head;
    int points;
};

constexpr std::array<SamplePlayer, 4> kPlayers{{
    {"[3] 小明", "金币: 12800", "称号: 长工", 2, 25},
    {"[5] 东方不败", "金币: 96500", "称号: 地主", 11, 10},
    {"[2] Alice", "金币: 3300", "称号: 佃户", 5, 0},
    {"[8] 王老五", "金币: 154000", "称号: 财主", 16, 40},
}};

// Card picture index: suit index (0 diamonds .. 3 spades) x 16 + face (3 .. 17).
constexpr int Card(int suit, int face) {
    // Example: Card(3, 15) is 3 * 16 + 15 = 63. Each suit's codes fall in suit * 16 + 3 to suit *
    // 16 + 17, so no two suits overlap.
    return suit * 16 + face;
}

// Faces run from highest to lowest, left to right. Indices 9 and 10, Card(1, 11) and Card(2, 10),
// are the cards DealOwnHand raises.
constexpr std::array<int, 27> kOwnHand{
    Card(0, 17), Card(0, 16), Card(3, 15), Card(2, 15), Card(1, 14), Card(3, 13), Card(2, 13),
    Card(0, 13), Card(3, 12), Card(1, 11), Card(2, 10), Card(0, 10), Card(3, 10), Card(1, 9),
    Card(2, 8),  Card(3, 8),  Card(0, 7),  Card(1, 7),  Card(2, 6),  Card(3, 5),  Card(2, 5),
    Card(0, 5),  Card(1, 5),  Card(3, 4),  Card(0, 4),  Card(2, 3),  Card(1, 3)};

void SeatPlayers(MainForm& form, const ImageResTables& pictures) {
    for (int seat = 0; seat < 4; ++seat) {
        const SamplePlayer& player = kPlayers[seat];
        form.Nid[seat].setCaption(QString::fromUtf8(player.name));
        form.Cash[seat].setCaption(QString::fromUtf8(player.coins));
        form.Level[seat].setCaption(QString::fromUtf8(player.level));
        // head indexes HeadPicId directly, so each value in kPlayers must lie within that table.
        LoadGifEntry(form.Tou[seat], pictures.HeadPicId[player.head]);
    }
    // The per-seat score widgets are separate members, so pointer arrays let a single loop handle
    // all four seats.
    KitLabel* captions[] = {&form.ImgDefen0, &form.ImgDefen1, &form.ImgDefen2, &form.ImgDefen3};
    KitLabel* points[] = {&form.LblDefen0, &form.LblDefen1, &form.LblDefen2, &form.LblDefen3};
    for (int seat = 0; seat < 4; ++seat) {
        captions[seat]->show();
        points[seat]->setCaption(QString::number(kPlayers[seat].points));
        points[seat]->show();
    }
    form.Location.setCaption(QStringLiteral("休闲区 第12桌"));
}

// The own hand as the deal lays it out: a row centred on the table, 0.22 card widths apart.
void DealOwnHand(MainForm& form, const TableState& state, const ImageResTables& pictures) {
    const double cardTop = 535 * state.LayoutScaleY;
    const double anchorX = 500 * state.LayoutScaleX;
    for (int i = 0; i < int(kOwnHand.size()); ++i) {
        ImageControl& card = form.cardImage0[i];
        LoadGifEntry(card, pictures.CardPicId[kOwnHand[i]]);
    }
    // The step uses the first card's width after loading, which is why the loop above loads every
    // card before this one moves any.
    const double step = 0.22 * form.cardImage0[0].Width();
    for (int i = 0; i < int(kOwnHand.size()); ++i) {
        ImageControl& card = form.cardImage0[i];
        const bool raised = i == 9 || i == 10;
        // With scale 1 and card width 90, the step is 19.8, so card 26 sits at 500 − 302.4 + 26 ×
        // 19.8 = 712.4. Raised cards sit a fifth of their height higher.
        card.Move(anchorX - 302.4 * state.LayoutScaleX + i * step,
                  cardTop - (raised ? card.Height() / 5 : 0));
        ZOrder(card, 0);
        card.show();
    }
}

// A play laid out around a seat's anchor point.
void ShowPlay(ControlArray<ImageControl>& row, const TableState& state,
              const ImageResTables& pictures, double anchorX, double anchorY,
              std::initializer_list<int> cards) {
    // The number of cards must not exceed the row's controls; i ends as the count loaded and
    // bounds the layout loop.
    int i = 0;
    for (int code : cards)
        LoadGifEntry(row[i++], pictures.CardPicId[code]);
    const double count = double(cards.size());
    const double step = 0.22 * row[0].Width();
    for (int k = 0; k < i; ++k) {
        // The row is shifted left by (count × 0.11 + 0.39) × 90, scaled. For two cards at scale 1
        // that is 0.61 × 90 = 54.9.
        row[k].Move(anchorX - (count * 0.11 + 0.39) * 90 * state.LayoutScaleX + k * step, anchorY);
        ZOrder(row[k], 0);
        row[k].show();
    }
}

void ShowTableCards(MainForm& form, const TableState& state, const ImageResTables& pictures) {
    const double sx = state.LayoutScaleX;
    const double sy = state.LayoutScaleY;
    ShowPlay(form.cardImage1, state, pictures, 250 * sx, 310 * sy, {Card(3, 9), Card(1, 9)});
    ShowPlay(form.cardImage2, state, pictures, 500 * sx, 205 * sy,
             {Card(2, 12), Card(0, 12), Card(3, 12)});
    // Face-down fans: left seat 9 to 17 cards, top seat 8 to 17, right seat 18 to 27.
    const quint16 fans[] = {408, 427, 419};
    for (int i = 0; i <= 2; ++i) {
        LoadGifPicture(form.shanImage[i], fans[i]);
        form.shanImage[i].show();
    }
}

void ShowControls(MainForm& form) {
    for (int i = 0; i <= 5; ++i) {
        form.Operation[i].setEnabled(true);
        form.Operation[i].show();
        ZOrder(form.Operation[i], 0);
    }
    form.Time_Img.show();
    form.Number.setCaption(QStringLiteral("15"));
    form.Number.show();
    ZOrder(form.Number, 0);
    form.imgBeishu.show();
    form.lblBeishu.setCaption(QStringLiteral("x2"));
    form.lblBeishu.show();
    form.lab_fenshu.setCaption(QStringLiteral("25"));
    form.Sysmsg[0].addItem(QStringLiteral("欢迎来到Corvana! 祝您游戏愉快。"));
    form.Sysmsg[1].addItem(QStringLiteral("[系统] 第3局开始, 本桌底分200。"));
    form.Chat.setText(QStringLiteral("大家好!"));
}

} // namespace

void FillSampleTable(MainForm& form, const TableState& state, const ImageResTables& pictures) {
    SeatPlayers(form, pictures);
    DealOwnHand(form, state, pictures);
    ShowTableCards(form, state, pictures);
    ShowControls(form);
}

} // namespace corvana
