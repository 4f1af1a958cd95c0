/*
 * Builds the login message with the name and the token as single-byte text. The server's current
 * sequence bytes are stamped into it separately before each send.
 */
#include "login_packet.h"

#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kUserNameByte = 16;
constexpr int kLoginTokenByte = 32;

} // namespace

std::optional<GamePacket> BuildLoginPacket(QStringView userName, QStringView loginToken) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_LOGIN;
    // If either write fails, the result is nullopt and no partly written packet is returned. The
    // token is written second, so its bytes take precedence over a long name.
    if (!WriteSingleByteText(packet, kUserNameByte, userName, kPacketSize - 1) ||
        !WriteSingleByteText(packet, kLoginTokenByte, loginToken, kPacketSize - 1))
        return std::nullopt;
    return packet;
}

void StampLoginPacket(GamePacket& packet, const std::array<quint8, 2>& curSeqNum) {
    // The two sequence bytes land at bytes 260 and 261.
    packet[kSeqNumByte] = curSeqNum[0];
    packet[kSeqNumByte + 1] = curSeqNum[1];
}

} // namespace corvana
