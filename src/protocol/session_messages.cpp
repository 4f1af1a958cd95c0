/*
 * Decodes the login and reconnect replies and builds the session packets. The login packet must be
 * refreshed by StampLoginPacket before each send, and it can be retyped as the reconnect message
 * and back. The keep-alive packet carries only the seat.
 */
#include "session_messages.h"

#include "protocol/message_catalogue.h"
#include "protocol/packet_text.h"

namespace corvana {
namespace {

constexpr int kTurnSecondsByte = 11;
constexpr int kResultByte = 15;
constexpr int kAdvertByte = 16;
constexpr int kAdvertLast = 115;
constexpr int kUserNameByte = 16;
constexpr int kLoginTokenByte = 32;

} // namespace

LoginReplyMessage DecodeLoginReplyMessage(const GamePacket& Msg) {
    return {.TurnSeconds = ReadU8(Msg, kTurnSecondsByte),
            .Result = ReadU8(Msg, kResultByte),
            .Advert = ReadSingleByteText(Msg, kAdvertByte, kAdvertLast)};
}

ReconnectReplyMessage DecodeReconnectReplyMessage(const GamePacket& Msg) {
    return {.Result = ReadU8(Msg, kResultByte)};
}

std::optional<GamePacket> BuildLoginPacket(QStringView userName, QStringView loginToken) {
    GamePacket packet{};
    packet[kTypeByte] = MSG_LOGIN;
    // A failing write drops the whole packet, so a name with a two-byte character yields no packet
    // at all.
    if (!WriteSingleByteText(packet, kUserNameByte, userName, kPacketSize - 1) ||
        !WriteSingleByteText(packet, kLoginTokenByte, loginToken, kPacketSize - 1))
        return std::nullopt;
    return packet;
}

void StampLoginPacket(GamePacket& packet, const std::array<quint8, 2>& curSeqNum) {
    packet[kSeqNumByte] = curSeqNum[0];
    packet[kSeqNumByte + 1] = curSeqNum[1];
}

void RetypeAsReconnect(GamePacket& packet, const std::array<quint8, 2>& curSeqNum, qint32 handId) {
    packet[kTypeByte] = MSG_RECONNECT;
    StampLoginPacket(packet, curSeqNum);
    // The hand id is written little-endian at kHandIdByte; RetypeAsLogin writes 0 there to undo
    // it.
    WriteI32Le(packet, kHandIdByte, handId);
}

void RetypeAsLogin(GamePacket& packet) {
    packet[kTypeByte] = MSG_LOGIN;
    // The empty brace list gives two zero bytes, which clears the sequence bytes that
    // RetypeAsReconnect stamped.
    StampLoginPacket(packet, {});
    WriteI32Le(packet, kHandIdByte, 0);
}

GamePacket BuildKeepAlivePacket(quint8 ownSeatMask) {
    return NewClientPacket(MSG_KEEPALIVE, ownSeatMask);
}

} // namespace corvana
