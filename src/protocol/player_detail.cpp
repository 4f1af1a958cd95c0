#include "player_detail.h"

#include "protocol/packet_text.h"

#include <algorithm>

namespace corvana {
namespace {

double ReadAmount(const GamePacket& Msg, int at) {
    return static_cast<double>(ReadU64Le(Msg, at));
}

} // namespace

void DecodeUserInfo(PlayerDetail& detail, const GamePacket& Msg) {
    detail.username = ReadGbkText(Msg, 16, 47);
    detail.FaceId = ReadSingleByteText(Msg, 48, 63);
    if (detail.FaceId.isEmpty())
        detail.FaceId = QStringLiteral("m1");
    detail.Sex = ReadU8(Msg, 64);
    detail.LevelName = ReadDoubleByteText(Msg, 72, 79);
    detail.Points = ReadAmount(Msg, 80);
    detail.MemberLevel = ReadAmount(Msg, 88);
    detail.Coins = ReadU64Le(Msg, 96);
    detail.ExtraAmount = ReadAmount(Msg, 104);
    detail.SeatTitle = ReadDoubleByteText(Msg, 112, 127);
    detail.ExtraValue1 = ReadAmount(Msg, 128);
    detail.ExtraValue2 = ReadAmount(Msg, 136);
    detail.RoomValue = ReadAmount(Msg, 144);
    detail.CardStat1 = ReadI32Le(Msg, 152);
    detail.CardStat2 = ReadI32Le(Msg, 156);
    detail.WinCount = ReadI32Le(Msg, 160);
    detail.LoseCount = ReadI32Le(Msg, 164);
    detail.uid = ReadSingleByteText(Msg, 168, 183);
    detail.NamePrefix = ReadDoubleByteText(Msg, 184, 207);
    detail.ExtraText1 = ReadSingleByteText(Msg, 210, 217);
    detail.ExtraText2 = ReadSingleByteText(Msg, 218, 225);
    detail.SeatValue = ReadAmount(Msg, 226);
    detail.vip = ReadU8(Msg, 209);
}

int HeadIndexOf(const QString& faceId) {
    if (faceId.size() < 2 || faceId.size() > 3)
        return 0;
    const QChar kind = faceId.front();
    if (kind != QLatin1Char('m') && kind != QLatin1Char('w'))
        return 0;
    bool ok = false;
    const int number = faceId.mid(1).toInt(&ok);
    const bool digitsOnly =
        std::all_of(faceId.begin() + 1, faceId.end(), [](QChar c) { return c.isDigit(); });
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
