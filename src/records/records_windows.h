#pragma once

#include "rules/settle/hand_record.h"
#include "rules/settle/settle_sheet.h"
#include "table/side_windows.h"

#include <QPixmap>
#include <functional>
#include <memory>

class QWidget;

namespace corvana {

class FaultTrap;
class HeroForm;
class SideWindow;
class ScoreForm;

// What the records windows read of the table: the hands settled so far and the zero marks.
struct RecordsView {
    const qint32& curJuNum;
    const HandMarkTable& marks;
};

// The score sheet and the records table as side windows of the main window: created on first
// use, hidden rather than destroyed, centred over the main window when opened. The sheet of
// any earlier hand is read back from the hand history. The windows' own requests (closing the
// sheet, reopening a stored hand) read that file, so they run through the fault trap.
class RecordsWindows {
public:
    RecordsWindows(QWidget& mainWindow, QString historyPath, RecordsView view,
                   SideWindowRegistry& windows, FaultTrap& trap);
    ~RecordsWindows();

    ScoreForm& Score();
    HeroForm& Hero();
    // The windows as far as they have been created, null before their first use.
    QWidget* ScoreIfCreated() const;
    QWidget* HeroIfCreated() const;

    // Fills the score sheet and adds row hand to the records table. heads: the seats'
    // head pictures, a null picture for a seat that shows none.
    void ShowSettlement(const SettleSheet& sheet, int hand, const SheetNames& names,
                        const std::array<QPixmap, 4>& heads);
    // A player sits at display seat seat (0 to 3; others are ignored): the column heads of both
    // windows take the name and head, now or when the window is created.
    void ShowSeat(int seat, const QString& name, const QPixmap& head);
    // Stores the sheet the score window now shows as hand number hand.
    void SaveHandRecord(int hand, const SheetNames& names);
    // Puts stored hand number hand into the score sheet (hand 0 does nothing).
    void LoadHandRecord(int hand);

    // The toolbar's score-sheet button: hides the sheet when shown, else opens the latest hand.
    void ToggleScore();
    // The toolbar's records button.
    void ToggleHero();
    // A double click in the records table: the stored hand, centred and in front.
    void OpenHand(int hand);
    // The score sheet as it stands, centred over the main window and in front.
    void ShowScore();
    // The records table, centred over the main window and in front.
    void ShowHero();
    // Both windows out of sight, their contents kept.
    void HideWindows();
    // Leaving the table: both windows emptied and hidden.
    void Reset();

private:
    struct SeatHead {
        QString name;
        QPixmap head;
    };

    static void Present(QWidget& window);
    // Puts the seat heads into the windows created so far.
    void ApplySeatHeads();
    static void Toggle(SideWindow& window, const std::function<void()>& beforeShowing);

    QWidget& main_;
    HandHistory history_;
    RecordsView view_;
    FaultTrap& trap_;
    UnloadableWindow<ScoreForm> score_;
    UnloadableWindow<HeroForm> hero_;
    std::array<SeatHead, 4> seatHeads_;
};

} // namespace corvana
