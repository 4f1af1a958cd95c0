#include "msg_decode.h"

#include "platform/handler_fault.h"
#include "platform/lobby_link.h"
#include "protocol/chat_message.h"
#include "protocol/net_state.h"

#include <QtDebug>
#include <algorithm>

namespace corvana {
namespace {

constexpr qint32 kForeignChannels[] = {272, 260};

bool FromForeignChannel(const GamePacket& Msg) {
    const qint32 channel = DecodeChatMessage(Msg).Channel.Get();
    return std::find(std::begin(kForeignChannels), std::end(kForeignChannels), channel) !=
           std::end(kForeignChannels);
}

} // namespace

bool CarriesSequence(quint8 type) {
    return type != MSG_RECONNECT_REPLY && (type < 71 || type > 99);
}

void Dispatcher::Route(MessageHandler kind, PacketHandler handler) {
    routes_[static_cast<size_t>(kind)] = std::move(handler);
}

void Dispatcher::MsgDecode(const GamePacket& Msg) {
    const quint8 type = MessageType(Msg);
    if (CarriesSequence(type)) {
        net_.CurSeqNum = DecodeSequenceBytes(Msg);
    }
    try {
        Handle(Msg);
    } catch (const HandlerFault& fault) {
        qWarning("message of type %d stopped: %s", type, fault.what());
        lobby_.RestoreLobby();
    }
}

void Dispatcher::Handle(const GamePacket& Msg) {
    const MessageHandler kind = HandlerOf(MessageType(Msg));
    if (kind == MessageHandler::None)
        return;
    if (kind == MessageHandler::Chat && FromForeignChannel(Msg))
        return;
    const PacketHandler& handler = routes_[static_cast<size_t>(kind)];
    if (handler)
        handler(Msg);
}

} // namespace corvana
