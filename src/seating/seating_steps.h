#pragma once

#include <QPixmap>
#include <QString>
#include <functional>

namespace corvana {

// What the seating handlers ask of windows and procedures that stand above them: the records
// windows and the table leave. The composition root fills them; an empty step does nothing
// (sendLeave then counts as a leave that finished).
struct SeatingSteps {
    // A player sits at a display seat: the records windows' column heads take the name and
    // the head picture.
    std::function<void(int seat, const QString& name, const QPixmap& head)> showSeatInRecords;
    // The records table centred over the main window and in front.
    std::function<void()> showRecords;
    // The score sheet as it stands, centred over the main window and in front.
    std::function<void()> showScoreSheet;
    // The leave's pause and stopped pump; false when another leave ran during the pause.
    std::function<bool()> sendLeave;
};

} // namespace corvana
