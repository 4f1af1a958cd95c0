#pragma once

#include "protocol/message_catalogue.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <QString>
#include <array>

namespace corvana::test {

// A player with every field the player card shows.
struct CardRecord {
    quint8 mask;
    QString name;
    quint8 sex;
    QString levelName;
    qint64 points;
    qint64 memberLevel;
    std::array<qint32, 4> counters; // bytes 152..167 in order
};

inline constexpr quint8 kOwnMask = 2;

// Four players for the seats 1, 2, 4 and 8; the own seat is mask 2, so the display seats are
// 3, 0, 1 and 2 in that order.
inline std::array<CardRecord, 4> CardRecords() {
    return {{
        {1, QStringLiteral("东风"), 1, QStringLiteral("雀圣"), 1520, 2, {11, 22, 33, 44}},
        {2, QStringLiteral("南风"), 0, QStringLiteral("新手"), 0, 0, {0, 0, 0, 0}},
        {4, QStringLiteral("西风"), 0, QStringLiteral("高手"), 987654321, 6, {7, -8, 9, 10}},
        {8, QStringLiteral("北风"), 3, QStringLiteral("大师"), 42, 4, {100, 200, 300, 400}},
    }};
}

inline GamePacket CardRecordPacket(const CardRecord& record) {
    return ServerPacket(MSG_PLAYER_INFO)
        .Set("ownMask", kOwnMask)
        .Set("username", record.name)
        .Set("faceId", QStringLiteral("m3"))
        .Set("sex", record.sex)
        .Set("levelName", record.levelName)
        .Set("points", record.points)
        .Set("memberLevel", record.memberLevel)
        .Set("cardStat1", record.counters[0])
        .Set("cardStat2", record.counters[1])
        .Set("winCount", record.counters[2])
        .Set("loseCount", record.counters[3])
        .Set("uid", QStringLiteral("acct%1").arg(record.mask))
        .Set("seatMask", record.mask);
}

// The login reply (the session is ready after it), then the players given.
template <class Records> void SeatPlayers(TableFixture& table, const Records& records) {
    table.Receive(ServerPacket(MSG_LOGIN_REPLY).Set("turnSeconds", 15).Set("result", 1));
    for (const CardRecord& record : records)
        table.Receive(CardRecordPacket(record));
}

} // namespace corvana::test
