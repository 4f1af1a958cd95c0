#pragma once

#include "protocol/game_packet.h"
#include "protocol/player_detail.h"

#include <QtGlobal>

namespace corvana {

// MSG_PLAYER_INFO: one player at the table and what the server tells about them.
struct PlayerInfoMessage {
    quint8 OwnSeatMask = 0;    // the own seat, taken while the client has none yet
    quint8 Ignore = 0;         // not 0: the message changes nothing
    quint8 Ready = 0;          // 1: the player is ready
    quint8 PlayerSeatMask = 0; // the lowest byte of SeatValue
    // Every field of the player's record. An empty head code becomes "m1"; the statistics are
    // signed 32-bit numbers.
    PlayerDetail Detail;
    QByteArray UserId; // the account name's bytes (Detail.uid reads them one character each)
};

PlayerInfoMessage DecodePlayerInfoMessage(const GamePacket& Msg);

} // namespace corvana
