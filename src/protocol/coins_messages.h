#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <QtGlobal>

namespace corvana {

// The coin change both coin messages start with: byte 16 says whether the 64-bit amount at
// byte 17 is added (0) or taken away (any other value).
struct CoinChange {
    bool Subtract = false;
    quint64 Amount = 0;
};

// MSG_MY_COINS: the own coins change; the text from byte 25 to 255 is the system line, each
// "%d" in it standing for the amount.
struct MyCoinsMessage {
    CoinChange Change;
    QString Text;
};

// MSG_PLAYER_COINS: the coins of the seated player whose account is the text of bytes 25 to 41
// change.
struct PlayerCoinsMessage {
    CoinChange Change;
    QString uid;
};

MyCoinsMessage DecodeMyCoinsMessage(const GamePacket& Msg);
PlayerCoinsMessage DecodePlayerCoinsMessage(const GamePacket& Msg);

// The coins after the change: never below 0, and never past the largest count rather than
// wrapping round.
quint64 ApplyCoinChange(quint64 coins, const CoinChange& change);

} // namespace corvana
