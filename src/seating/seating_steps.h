#pragma once

#include "platform/hooks.h"

#include <QPixmap>
#include <QString>

namespace corvana {

// What the seating handlers ask of windows and procedures that stand above them: the records
// windows and the table leave.
struct SeatingSteps : HookGroup {
    using HookGroup::HookGroup;

    // A player sits at a display seat: the records windows' column heads take the name and
    // the head picture.
    Required<void(int seat, const QString& name, const QPixmap& head)> showSeatInRecords{
        *this, "SeatingSteps::showSeatInRecords"};
    // The records table centred over the main window and in front.
    Required<void()> showRecords{*this, "SeatingSteps::showRecords"};
    // The score sheet as it stands, centred over the main window and in front.
    Required<void()> showScoreSheet{*this, "SeatingSteps::showScoreSheet"};
    // The leave's pause and stopped pump; false when another leave ran during the pause.
    Required<bool()> sendLeave{*this, "SeatingSteps::sendLeave"};
};

} // namespace corvana
