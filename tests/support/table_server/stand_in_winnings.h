#pragma once

#include "protocol/game_packet.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace corvana::test {

// One win of the stand-in server's prize ranking.
struct StandInWin {
    qint32 id;
    QString name;
    qint32 time; // seconds after 1970-01-01 08:00
    QString text;
    qint16 extra;
    qint32 prize;
    std::vector<std::pair<quint16, qint32>> goods; // id, count
    quint8 category;
};

// Writes one ranking record in the server's layout at byte at; returns the byte after it.
int WritePrizeRecord(GamePacket& packet, int at, const StandInWin& win);

// The coins, marquee lines and prize ranking of the stand-in server's room: after the login
// and after each hand the client's coins and another seat's change, a marquee line runs, and
// each hand adds a win to the ranking and marks it changed; the client's ranking request is
// answered with the wins newer than the id it names, newest first, as many as fit.
class StandInWinnings {
public:
    StandInWinnings();

    // What follows the login of the client, whose account is clientName.
    std::vector<GamePacket> AfterLogin() const;
    // What follows the settlement of hand number hand (from 1).
    std::vector<GamePacket> AfterHand(int hand);
    // The answer to a ranking request; nothing when the request is malformed (any byte other
    // than the type, the id and the sequence bytes set, or a negative id).
    std::optional<GamePacket> Answer(const GamePacket& request) const;

    const std::vector<StandInWin>& Wins() const { return wins_; } // newest first

    static constexpr qint64 kLoginCoins = 2500;
    // The system lines of the own coins' change, one for each way it goes.
    static constexpr const char* kGainLine = "您获得了%d金币";
    static constexpr const char* kLossLine = "您失去了%d金币";

private:
    std::vector<StandInWin> wins_;
};

} // namespace corvana::test
