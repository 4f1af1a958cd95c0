/*
 * Creates the score sheet and records table on first use and keeps the seat names and heads to
 * apply to whichever window exists. It also moves sheets between the score form and the hand
 * history. Score and Hero are the only places a form is made: each one connects its window's
 * request through the fault trap and then applies the seat heads. Sheet reads and writes pass
 * through the score form's lists, so storing or loading a hand creates that form if needed.
 */
#include "records/records_windows.h"

#include "platform/fault_trap.h"
#include "records/forms/hero_form.h"
#include "records/forms/score_form.h"
#include "rules/text_columns.h"
#include "table/side_windows.h"

namespace corvana {

RecordsWindows::RecordsWindows(QWidget& mainWindow, QString historyPath, RecordsView view,
                               SideWindowRegistry& windows, FaultTrap& trap)
    : main_(mainWindow), history_(std::move(historyPath)), view_(view), trap_(trap),
      score_(windows, SideWindowId::Score), hero_(windows, SideWindowId::Hero) {}

// The windows are children of the main window, which destroys them.
RecordsWindows::~RecordsWindows() = default;

ScoreForm& RecordsWindows::Score() {
    // The form is centred once here, and again on each opening through Toggle, ShowScore or
    // ShowHero.
    if (!score_) {
        ScoreForm& score = score_.Join(new ScoreForm(&main_));
        score.CentreOverMain();
        trap_.Connect(
            &score, &SideWindow::Closing, &score,
            [this, &score] {
                score.hide();
                LoadHandRecord(view_.curJuNum);
            },
            "score sheet close");
        ApplySeatHeads();
    }
    return *score_;
}

HeroForm& RecordsWindows::Hero() {
    if (!hero_) {
        HeroForm& hero = hero_.Join(new HeroForm(&main_));
        hero.CentreOverMain();
        hero.ScrollToLatest();
        trap_.Connect(
            &hero, &HeroForm::HandRequested, &hero, [this](int hand) { OpenHand(hand); },
            "stored hand");
        ApplySeatHeads();
    }
    return *hero_;
}

QWidget* RecordsWindows::ScoreIfCreated() const {
    return score_.data();
}

QWidget* RecordsWindows::HeroIfCreated() const {
    return hero_.data();
}

void RecordsWindows::ShowSettlement(const SettleSheet& sheet, int hand, const SheetNames& names,
                                    const std::array<QPixmap, 4>& heads) {
    // Both forms are created here if needed, so a settlement always reaches both windows.
    ScoreForm& score = Score();
    HeroForm& hero = Hero();
    for (int s = 0; s < 4; ++s) {
        const SeatSettlement& seat = sheet.seats[s];
        score.SetLines(s, seat.sheet);
        score.SetLines(s + 4, seat.finalLines);
        score.SetListColour(s, seat.sheetColour);
        score.SetNameColour(s, seat.nameColour);
        score.ID[s].setCaption(names[s].Name);
        score.Tou[s].setPicture(heads[s]);
        hero.Grade[s].addItem(seat.grade);
        // The total is rewritten only when the sheet marks it changed; otherwise the last shown
        // total stays.
        if (seat.heroChanged)
            hero.sunScore[s].setCaption(QString::number(seat.heroTotal));
    }
    hero.Num.addItem(PadLeft(QString::number(hand), 12));
}

void RecordsWindows::ShowSeat(int seat, const QString& name, const QPixmap& head) {
    if (seat < 0 || seat >= static_cast<int>(seatHeads_.size()))
        return;
    seatHeads_[static_cast<size_t>(seat)] = {name, head};
    ApplySeatHeads();
}

void RecordsWindows::ApplySeatHeads() {
    for (int s = 0; s < 4; ++s) {
        const SeatHead& seat = seatHeads_[static_cast<size_t>(s)];
        // A window not created yet gets the heads when Score or Hero creates it.
        if (score_) {
            score_->ID[s].setCaption(seat.name);
            score_->Tou[s].setPicture(seat.head);
        }
        if (hero_) {
            hero_->ID[s].setCaption(seat.name);
            hero_->Tou[s].setPicture(seat.head);
        }
    }
}

void RecordsWindows::SaveHandRecord(int hand, const SheetNames& names) {
    SheetLists lists;
    // Lines returns the lines kept in each item's data, not the shown text with en spaces, so the
    // history stores the sheet as written.
    for (int j = 0; j < kSheetLists; ++j)
        lists[j] = Score().Lines(j);
    history_.SaveHandRecord(hand, names, lists);
}

void RecordsWindows::LoadHandRecord(int hand) {
    ScoreForm& score = Score();
    SheetLists lists;
    for (int j = 0; j < kSheetLists; ++j)
        lists[j] = score.Lines(j);
    // The history works on lists in place, so a list the call leaves untouched compares equal
    // below. The name colours apply only when colours holds a value.
    const auto colours = history_.LoadHandRecord(hand, lists, view_.marks, view_.curJuNum);
    for (int j = 0; j < kSheetLists; ++j) {
        // Only the lists that changed are cleared and refilled.
        if (lists[j] != score.Lines(j))
            score.SetLines(j, lists[j]);
    }
    if (colours) {
        for (int s = 0; s < 4; ++s)
            score.SetNameColour(s, (*colours)[s]);
    }
}

void RecordsWindows::Present(QWidget& window) {
    window.show();
    window.raise();
}

// Centring and beforeShowing run only when the window is about to be shown.
void RecordsWindows::Toggle(SideWindow& window, const std::function<void()>& beforeShowing) {
    if (window.isVisible()) {
        window.hide();
        return;
    }
    window.CentreOverMain();
    if (beforeShowing)
        beforeShowing();
    Present(window);
}

void RecordsWindows::ToggleScore() {
    // Opening the sheet from the toolbar first loads the latest hand, replacing any stored hand on
    // show.
    Toggle(Score(), [this] { LoadHandRecord(view_.curJuNum); });
}

void RecordsWindows::ToggleHero() {
    Toggle(Hero(), {});
}

void RecordsWindows::OpenHand(int hand) {
    LoadHandRecord(hand);
    // LoadHandRecord has already created the score form, so ShowScore has one to show.
    ShowScore();
}

void RecordsWindows::ShowScore() {
    Score().CentreOverMain();
    Present(Score());
}

void RecordsWindows::ShowHero() {
    Hero().CentreOverMain();
    Present(Hero());
}

void RecordsWindows::HideWindows() {
    if (score_)
        score_->hide();
    if (hero_)
        hero_->hide();
}

void RecordsWindows::Reset() {
    // Clearing the seat heads first empties the names and pictures in the windows that exist.
    seatHeads_ = {};
    ApplySeatHeads();
    if (score_) {
        for (int j = 0; j < kSheetLists; ++j)
            score_->SetLines(j, {});
        score_->hide();
    }
    if (hero_) {
        hero_->Clear();
        hero_->hide();
    }
}

} // namespace corvana
