#pragma once

#include "protocol/player_detail.h"
#include "rules/seats.h"

#include <QString>
#include <array>

namespace corvana {

// Who a coin-shortage status removes from the table, and what the ticker says about it.
struct CoinShortage {
    QString TickerLine;     // "玩家" + names + "金币不够，退出游戏！"
    bool OwnLeaves = false; // the own seat is among those removed
    QString OwnNotice;      // the notice window's text when it is
};

// stayMask: the seats that stay (bits 0 to 3, higher bits ignored); noticeMask: the own seat's
// bit there chooses the notice that sends the player to another room. While the own seat mask
// is still 0, any removal counts as the own seat's.
CoinShortage CoinShortageOf(const Seats& seats, const std::array<PlayerDetail, 4>& detail,
                            int stayMask, int noticeMask);

} // namespace corvana
