/*
 * Maps a head code to a picture index, and empties the fields a departed player leaves behind.
 */
#include "player_detail.h"

#include <algorithm>

namespace corvana {

int HeadIndexOf(const QString& faceId) {
    if (faceId.size() < 2 || faceId.size() > 3)
        return 0;
    const QChar kind = faceId.front();
    if (kind != QLatin1Char('m') && kind != QLatin1Char('w'))
        return 0;
    bool ok = false;
    const int number = faceId.mid(1).toInt(&ok);
    // toInt alone accepts a leading sign, so "m+5" would pass; this check requires every character
    // after the first to be a digit.
    const bool digitsOnly =
        std::all_of(faceId.begin() + 1, faceId.end(), [](QChar c) { return c.isDigit(); });
    // The leading-zero test turns away "m01", which toInt accepts. For "w3" the result is 3 - 1 +
    // 10 = 12, and for "m10" it is 9.
    if (!ok || !digitsOnly || number < 1 || number > 10 || faceId.at(1) == QLatin1Char('0'))
        return 0;
    return number - 1 + (kind == QLatin1Char('w') ? 10 : 0);
}

void ClearLeftPlayer(PlayerDetail& detail) {
    detail.username.clear();
    detail.FaceId.clear();
    detail.LevelName.clear();
    detail.SeatTitle.clear();
    detail.Sex = 0;
    detail.Points = detail.MemberLevel = detail.ExtraAmount = 0;
    detail.Coins = 0;
    detail.ExtraValue1 = detail.ExtraValue2 = detail.RoomValue = 0;
    detail.CardStat1 = detail.CardStat2 = detail.WinCount = detail.LoseCount = 0;
    detail.vip = 0;
}

} // namespace corvana
