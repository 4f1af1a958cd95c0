/*
 * Decodes the match configuration and server time messages, and builds the tournament request
 * packets. The configuration decoder reads its two texts in order through one shared end position.
 * That position lets the settings be found just after the address's zero byte, wherever that byte
 * fell.
 */
#include "protocol/match_config_messages.h"

#include "protocol/match_text.h"
#include "protocol/message_catalogue.h"

namespace corvana {
namespace {

constexpr int kMd5Byte = 16;
constexpr int kLastMd5Byte = 47;
constexpr int kUrlByte = 48;
constexpr int kLastUrlByte = 255;
constexpr int kRunIdByte = 16;
constexpr int kServerTimeByte = 16;
// RoomBase uses this in place of a base stake of 0.
constexpr quint32 kDefaultRoomBase = 200;

GamePacket RunRequest(quint8 type, qint32 CId) {
    GamePacket packet{};
    packet[kTypeByte] = type;
    // The run id is written little-endian at bytes 16..19, and the seat mask stays 0.
    WriteI32Le(packet, kRunIdByte, CId);
    return packet;
}

} // namespace

std::optional<double> MatchConfigMessage::RoomBase() const {
    if (!BaseStake)
        return std::nullopt;
    // For example, a BaseStake of 0 gives 200.0, 350 gives 350.0, and no stake gives nullopt.
    return *BaseStake == 0 ? kDefaultRoomBase : *BaseStake;
}

MatchConfigMessage DecodeMatchConfigMessage(const GamePacket& Msg) {
    MatchConfigMessage config;
    // ReadMatchText sets end, and the Url read overwrites what the Md5 read left there.
    int end = 0;
    config.Md5 = ReadMatchText(Msg, kMd5Byte, kLastMd5Byte, &end).trimmed();
    config.Url = ReadMatchText(Msg, kUrlByte, kLastUrlByte, &end).trimmed();
    // The settings are read only when the address ended at or before byte 255. For example, a zero
    // byte at 100 puts session at 101, direction at 102, vip at 103 and the stake at 104..107.
    // Even with end = 255 the stake ends at byte 262, inside the packet.
    if (end <= kLastUrlByte) {
        config.Session = ReadU8(Msg, end + 1);
        config.Direction = ReadU8(Msg, end + 2);
        config.Vip = ReadU8(Msg, end + 3);
        // The cast to unsigned keeps the bits, so a top byte of 0x80 or more gives a large stake,
        // not a negative one.
        config.BaseStake = static_cast<quint32>(ReadI32Le(Msg, end + 4));
    }
    return config;
}

ServerTimeMessage DecodeServerTimeMessage(const GamePacket& Msg) {
    return {ReadNonNegativeI32Le(Msg, kServerTimeByte, "server time above 2147483647")};
}

GamePacket BuildMatchSignUpPacket(qint32 CId) {
    return RunRequest(MSG_MATCH_SIGNUP, CId);
}

GamePacket BuildMatchRankRequestPacket(qint32 CId) {
    return RunRequest(MSG_MATCH_RANK_REQUEST, CId);
}

GamePacket BuildServerTimeRequestPacket() {
    GamePacket packet{};
    packet[kTypeByte] = MSG_SERVER_TIME_REQUEST;
    return packet;
}

} // namespace corvana
