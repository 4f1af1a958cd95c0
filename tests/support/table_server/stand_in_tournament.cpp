#include "support/table_server/stand_in_tournament.h"

#include "platform/md5.h"
#include "platform/text_codec.h"
#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

#include <QDateTime>

namespace corvana::test {
namespace {

constexpr int kUrlByte = 48;

// The room's tournaments. Goods 3 is the stake chip, 7 the jade pendant and 9 the ring of the
// run's catalogue; an item of type 1 is a share of the jackpot.
constexpr char kConfigFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<matchconfig>
    <room_chip n="2">
        <roomchipnum1 id="1" num="5000"/>
        <roomchipnum2 id="other" num="2000"/>
    </room_chip>
    <matchinfo n="3">
        <m1 id="101" na="新手积分赛" rm="开赛前两分钟自动报名" mtype="1" ex="g:500" ut="64" utl="8"
            des="每1小时开赛一场，四人一桌打满两局，按积分排名。" rl="积分相同时先达到者排名靠前。"
            pz="1;g:5000;1:0.3|2-3;g:2000;7:2|4-10;3:5"/>
        <m2 id="102" na="玉佩争霸赛" rm="报名需要一块玉佩" mtype="1" ex="g:1000;7:1" ut="128" utl="16"
            des="每2小时开赛一场，淘汰制，每轮后半数晋级。" rl="掉线超过两局视为弃权。"
            pz="1;9:1;g:8000|2;g:3000|3-8;3:10"/>
        <m3 id="103" na="翡翠大奖赛" rm="奖池越大奖励越多" mtype="1" ex="7:2" ut="256" utl="32"
            des="每4小时开赛一场，前三名分享翡翠奖池。" rl="比赛中途不能退出。"
            pz="1;1:0.5|2;1:0.2|3;1:0.1;g:1000"/>
    </matchinfo>
</matchconfig>
)";

} // namespace

qint64 StandInTournament::ServerClock() {
    const QDateTime now = QDateTime::currentDateTime();
    // Adds the local offset from UTC to the UTC epoch seconds. In a UTC+8 zone this adds 28800, so
    // the value reads as local wall-clock time.
    return now.toSecsSinceEpoch() + now.offsetFromUtc();
}

QByteArray StandInTournament::ConfigFile() {
    return QByteArray(kConfigFile);
}

GamePacket StandInTournament::ConfigMessage(const QString& md5, const QString& url,
                                            quint32 baseStake) {
    ServerPacket packet(MSG_MATCH_CONFIG);
    packet.Set("md5", md5).Set("url", url);
    // The stake's position moves with the address length. A url of 30 GBK bytes gives zeroAt 78,
    // and the stake then goes to bytes 82 to 85, low byte first, so 5000 (0x1388) is written as
    // 0x88, 0x13, 0, 0.
    const int zeroAt = kUrlByte + static_cast<int>(ToGbk(url).size());
    for (int i = 0; i < 4; ++i)
        packet.SetByte(zeroAt + 4 + i, static_cast<quint8>(baseStake >> (8 * i)));
    return packet;
}

std::vector<GamePacket> StandInTournament::Opening(const QString& url, quint32 baseStake) {
    const QByteArray file = ConfigFile();
    return {ConfigMessage(GetMd5OfBytes(file.size(), file), url, baseStake),
            ServerPacket(MSG_SERVER_TIME).Set("time", ServerClock())};
}

} // namespace corvana::test
