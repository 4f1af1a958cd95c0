#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// MSG_MATCH_CONFIG: where the tournament configuration file lies and its MD5. The MD5 is GBK
// text in bytes 16..47, the address GBK text from byte 48 up to its zero byte at k (at most
// byte 255). Behind that zero byte come three setting bytes and the room's base stake,
// unsigned 32-bit little-endian at k + 4; an address that fills the field to its end has no
// zero byte and so no base stake. Both texts are trimmed.
struct MatchConfigMessage {
    QString Md5;
    QString Url;
    quint8 Session = 0;
    quint8 Direction = 0;
    quint8 Vip = 0;
    std::optional<quint32> BaseStake;

    // The stake the room plays for: a base stake of 0 stands for 200.
    std::optional<double> RoomBase() const;
};

// MSG_SERVER_TIME: the server's clock in seconds since 1970-01-01, 32-bit little-endian at
// byte 16, which must not be negative.
struct ServerTimeMessage {
    CheckedValue<qint32> ServerTime;
};

MatchConfigMessage DecodeMatchConfigMessage(const GamePacket& Msg);
ServerTimeMessage DecodeServerTimeMessage(const GamePacket& Msg);

// The tournament requests: every byte 0 but the type and, for the two that name a run, the
// run id 32-bit little-endian at byte 16. The seat mask byte stays 0.
GamePacket BuildMatchSignUpPacket(qint32 CId);
GamePacket BuildMatchRankRequestPacket(qint32 CId);
GamePacket BuildServerTimeRequestPacket();

} // namespace corvana
