#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace corvana {

// What the server tells about one player at the table. The 64-bit values other than the coins
// are kept as doubles (exact up to 2^53) and only shown or stored; money is counted exactly.
struct PlayerDetail {
    QString username; // the nickname shown at the table
    QString FaceId;   // head code: "m" or "w" and a number 1 to 10
    quint8 Sex = 0;   // 0 female
    QString LevelName;
    double Points = 0;
    double MemberLevel = 0;
    quint64 Coins = 0;
    double ExtraAmount = 0;
    QString SeatTitle;
    double ExtraValue1 = 0;
    double ExtraValue2 = 0;
    double RoomValue = 0; // its third byte is the player's room number
    qint32 CardStat1 = 0;
    qint32 CardStat2 = 0;
    qint32 WinCount = 0;
    qint32 LoseCount = 0;
    QString uid; // account name
    QString NamePrefix;
    QString ExtraText1;
    QString ExtraText2;
    double SeatValue = 0;
    qint16 vip = 0; // membership badge level 0 to 6
};

// The nickname and head of a seat as the settlement and the hand record store them.
struct HandName {
    QString Name;
    QString PicIndex; // head index 0 to 19 as decimal text
};

inline constexpr int kHeadCount = 20;

// Head picture index of a head code: "m1".."m10" give 0..9, "w1".."w10" give 10..19. Any
// other code, which the server should never send, gives head 0 rather than a picture that
// does not exist.
int HeadIndexOf(const QString& faceId);

// A player that left: the fields filled from the nickname to the statistics are emptied;
// the account name, prefix, extra texts and seat value stay until the seat is filled again.
void ClearLeftPlayer(PlayerDetail& detail);

} // namespace corvana
