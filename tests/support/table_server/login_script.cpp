#include "login_script.h"

#include "protocol/message_catalogue.h"
#include "support/table_server/server_packets.h"

namespace corvana::test {
namespace {

constexpr int kAccepted = 1;

} // namespace

GamePacket LoginReplyPacket(const QString& advertUrl) {
    return ServerPacket(MSG_LOGIN_REPLY)
        .Set("result", kAccepted)
        .Set("turnSeconds", 15)
        .Set("seat", 1)
        .Set("seq0", 0x01)
        .Set("seq1", 0x01)
        .Set("advert", advertUrl);
}

GamePacket ReconnectReplyPacket() {
    return ServerPacket(MSG_RECONNECT_REPLY).Set("result", kAccepted);
}

TableScript LoginScript(const QString& advertUrl) {
    return {
        ExpectStep{{{kTypeByte, MSG_LOGIN}}},
        SendStep{LoginReplyPacket(advertUrl)},
    };
}

TableScript DropAndReconnectScript(std::array<quint8, 2> seq, qint32 handId) {
    // The cast to unsigned keeps the right shifts of a negative id well defined.
    const auto id = static_cast<quint32>(handId);
    // The close comes first, so the client has to reconnect before its reconnect message can be
    // expected. The hand id is expected lowest byte first from kHandIdByte: 0x01020304 must arrive
    // as 04, 03, 02, 01.
    return {
        CloseStep{},
        ExpectStep{{{kTypeByte, MSG_RECONNECT},
                    {kSeqNumByte, seq[0]},
                    {kSeqNumByte + 1, seq[1]},
                    {kHandIdByte, static_cast<quint8>(id)},
                    {kHandIdByte + 1, static_cast<quint8>(id >> 8)},
                    {kHandIdByte + 2, static_cast<quint8>(id >> 16)},
                    {kHandIdByte + 3, static_cast<quint8>(id >> 24)}}},
        SendStep{ReconnectReplyPacket()},
    };
}

} // namespace corvana::test
