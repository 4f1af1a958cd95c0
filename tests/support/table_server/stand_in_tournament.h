#pragma once

#include "protocol/game_packet.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace corvana::test {

// The tournaments of the stand-in server's room: a configuration file of three definitions
// (fees in coins and in goods of the run's catalogue, prize groups with ranks, goods and jade
// shares) and two stake-limit rows, served by the stand-in site; after the login the server
// names it in a configuration message and gives its clock.
class StandInTournament {
public:
    // Where the site serves the file.
    static constexpr const char* kConfigPath = "match/match_cfg.xml";
    static QByteArray ConfigFile();
    // The server's clock: seconds since 1970 in its own time zone.
    static qint64 ServerClock();

    // The configuration message naming the file at url with its MD5 and the room's base stake,
    // then the server's clock.
    static std::vector<GamePacket> Opening(const QString& url, quint32 baseStake);
    // A configuration message as the server writes it: the base stake behind the address's
    // zero byte, wherever the address ends.
    static GamePacket ConfigMessage(const QString& md5, const QString& url, quint32 baseStake);
};

} // namespace corvana::test
