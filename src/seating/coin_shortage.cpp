/*
 * Builds the coin-shortage notices: seats whose mask bits are absent from stayMask leave, the
 * other leavers' names are joined with a full-width comma, and the own seat, when it leaves, is
 * named last and given its own notice, worded by noticeMask.
 */
#include "coin_shortage.h"

#include <QStringList>

namespace corvana {

CoinShortage CoinShortageOf(const Seats& seats, const std::array<PlayerDetail, 4>& detail,
                            int stayMask, int noticeMask) {
    // Example: stayMask 5 gives leave 10, so the seats with masks 2 and 8 leave.
    const int leave = 15 - (stayMask & 15);
    const int own = seats[0].SeatMask;
    const QString comma = QStringLiteral("，");

    QStringList others;
    for (int i = 0; i < 4; ++i) {
        const int mask = 1 << i;
        // Names come from detail by display seat; the own seat is skipped here and appended after
        // the others.
        if ((mask & leave) != 0 && mask != own)
            others << detail[static_cast<size_t>(DisplaySeat(seats, mask))].username;
    }
    const QString list = others.join(comma);

    CoinShortage result;
    result.OwnLeaves = leave != 0 && (leave & own) == own;
    QString ownPart;
    if (result.OwnLeaves) {
        // The own name takes a leading comma only when other names come before it.
        ownPart = list.isEmpty() ? seats[0].UserName : comma + seats[0].UserName;
        // The own bit in noticeMask picks the change-room wording, otherwise the relief wording.
        result.OwnNotice = (noticeMask & own) != 0
                               ? QStringLiteral("您的金币不够，请更换房间或充值后继续游戏！")
                               : QStringLiteral("您的金币不够，请领取低保或充值后继续游戏！");
    }
    result.TickerLine =
        QStringLiteral("玩家") + list + ownPart + QStringLiteral("金币不够，退出游戏！");
    return result;
}

} // namespace corvana
