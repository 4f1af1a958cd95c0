#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/table_script.h"

#include <QString>
#include <array>
#include <vector>

namespace corvana::test {

// One player as the table server introduces it.
struct SeatedPlayer {
    quint8 mask = 1; // server seat mask 1, 2, 4 or 8
    QString nickname;
    QString account;
    QString faceId;
    qint64 coins = 0;
    int vip = 0;
    bool ready = false;
    QString prefix = QStringLiteral("新手");
    QString title = QStringLiteral("平民");
};

// Four players for the seats 1, 2, 4, 8, each ready, with coins in each ready-mark band.
std::array<SeatedPlayer, 4> FourPlayers();

GamePacket PlayerInfoPacket(quint8 ownMask, const SeatedPlayer& player);

// 27 distinct cards (faces 3 to 15 and a joker, suits and ids varied), in the order the server
// deals them; never sorted.
std::array<qint32, 27> SampleDeal();

GamePacket DealPacket(const std::array<qint32, 27>& cards, qint32 handId);
GamePacket CallTurnPacket(quint8 seatMask, int banker);
GamePacket CallResultPacket(quint8 seatMask, int choice, int face = 0, int suit = 0);

// What a table server sends a client once its login is accepted: the four players (the
// client's own seat is ownMask); later the deal and a calling turn for the banker seat.
TableScript SeatPlayersScript(quint8 ownMask, const std::array<SeatedPlayer, 4>& players);
TableScript DealAndCallingScript(quint8 bankerMask, qint32 handId);

} // namespace corvana::test
