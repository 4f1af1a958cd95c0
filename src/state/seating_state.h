#pragma once

#include "protocol/player_detail.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

// Who sits at the table, by display seat, and the waiting state between hands.
struct SeatingState {
    std::array<PlayerDetail, 4> Detail;
    std::array<HandName, 4> HandNames;
    // The next shuffle status or player-left message puts the table into the waiting state.
    bool WaitStatePending = false;
    bool LeaveOnStart = false; // the next start click leaves the table
    QString AdUrl;             // the shuffle display's advert page
    bool AdvertShown = false;  // the advert pane has been shown over the table
    // The corner advert failed to load once; its completions show it no more during this run.
    bool WebNavError = false;
    quint8 TimeoutLimit = 0;
};

} // namespace corvana
