#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <array>
#include <optional>

namespace corvana {

// MSG_LOGIN_REPLY: 1 accepted, 2 the game could not start, anything else refused.
struct LoginReplyMessage {
    quint8 TurnSeconds = 0;
    quint8 Result = 0;
    QString Advert; // the advert panes' address, one character per byte
};

// MSG_RECONNECT_REPLY: 1 accepted, anything else refused.
struct ReconnectReplyMessage {
    quint8 Result = 0;
};

LoginReplyMessage DecodeLoginReplyMessage(const GamePacket& Msg);
ReconnectReplyMessage DecodeReconnectReplyMessage(const GamePacket& Msg);

// MSG_LOGIN: the user name from byte 16 and the login token from byte 32, one byte per
// character (a name longer than 16 characters is overwritten by the token). Fails when a
// character takes two bytes or the text runs past the packet's end.
std::optional<GamePacket> BuildLoginPacket(QStringView userName, QStringView loginToken);

// Writes the sequence bytes current now; done right before every send of the login packet.
void StampLoginPacket(GamePacket& packet, const std::array<quint8, 2>& curSeqNum);

// MSG_RECONNECT: writes the reconnect message's fields into the login packet: the type, the
// sequence bytes and the hand id (little-endian).
void RetypeAsReconnect(GamePacket& packet, const std::array<quint8, 2>& curSeqNum, qint32 handId);
// Puts a login packet that was retyped as the reconnect message back as BuildLoginPacket made
// it: the login type, no sequence bytes and no hand id.
void RetypeAsLogin(GamePacket& packet);

// MSG_KEEPALIVE: the own seat and nothing else.
GamePacket BuildKeepAlivePacket(quint8 ownSeatMask);

} // namespace corvana
