/*
 * Decodes a player info message into its flags and the player's full record, taking each field
 * from a fixed byte range of the packet. DecodeDetail fills the PlayerDetail.
 * DecodePlayerInfoMessage adds the header bytes and reads the account name's range a second time
 * as raw bytes.
 */
#include "player_info_message.h"

#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kIgnoreByte = 13;
constexpr int kReadyByte = 208;
constexpr int kPlayerSeatByte = 226;

// The 64-bit amounts become doubles, which hold them exactly only up to 2^53; Coins is read
// without this step and stays an integer.
double ReadAmount(const GamePacket& Msg, int at) {
    return static_cast<double>(ReadU64Le(Msg, at));
}

PlayerDetail DecodeDetail(const GamePacket& Msg) {
    PlayerDetail detail;
    detail.username = ReadGbkText(Msg, 16, 47);
    detail.FaceId = ReadSingleByteText(Msg, 48, 63);
    // A player without a head code is shown with head "m1", which is picture index 0.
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
    // The eight bytes from byte 226 hold the seat value; byte 226 alone is also read as
    // PlayerSeatMask.
    detail.SeatValue = ReadAmount(Msg, kPlayerSeatByte);
    detail.vip = ReadU8(Msg, 209);
    return detail;
}

} // namespace

PlayerInfoMessage DecodePlayerInfoMessage(const GamePacket& Msg) {
    return {.OwnSeatMask = ReadU8(Msg, kSeatMaskByte),
            .Ignore = ReadU8(Msg, kIgnoreByte),
            .Ready = ReadU8(Msg, kReadyByte),
            .PlayerSeatMask = ReadU8(Msg, kPlayerSeatByte),
            .Detail = DecodeDetail(Msg),
            .UserId = ReadTextBytes(Msg, 168, 183)};
}

} // namespace corvana
