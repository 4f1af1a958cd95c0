#pragma once

#include "protocol/checked_value.h"
#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// MSG_MATCH_SIGNUP_COUNT: how many players signed up for the match of run CId that starts at
// STime, and its prize pool.
struct SignUpCountMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> STime;
    CheckedValue<qint16> count;
    CheckedValue<qint32> pool;
};

// MSG_MATCH_POOL: the prize pool of the match of run CId that starts at STime.
struct MatchPoolMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> STime;
    CheckedValue<qint32> pool;
};

// MSG_MATCH_CHAMPION: who won the match of run CId that started at STime (GBK, bytes 24..55)
// and what (GBK, from byte 56).
struct MatchChampionMessage {
    CheckedValue<qint32> CId;
    CheckedValue<qint32> STime;
    QString nike;
    QString prize;
};

// MSG_MATCH_REMIND: how many seconds before a start the client signs up by itself.
struct MatchRemindMessage {
    CheckedValue<qint32> seconds;
};

SignUpCountMessage DecodeSignUpCountMessage(const GamePacket& Msg);
MatchPoolMessage DecodeMatchPoolMessage(const GamePacket& Msg);
MatchChampionMessage DecodeMatchChampionMessage(const GamePacket& Msg);
MatchRemindMessage DecodeMatchRemindMessage(const GamePacket& Msg);

} // namespace corvana
