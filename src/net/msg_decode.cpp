/*
 * Decodes each server message: it records the message's sequence bytes when the message arrived in
 * order, then runs the registered handler for its kind through the fault trap. Kinds with no
 * handler and chat from the listed channels are dropped. ReportedSequence walks the receive ring
 * back from its newest whole packet.
 */
#include "msg_decode.h"

#include "platform/fault_trap.h"
#include "platform/handler_fault.h"
#include "protocol/chat_message.h"
#include "protocol/net_state.h"

#include <algorithm>
#include <stdexcept>

namespace corvana {
namespace {

constexpr qint32 kForeignChannels[] = {272, 260};

bool FromForeignChannel(const GamePacket& Msg) {
    const qint32 channel = DecodeChatMessage(Msg).Channel.Get();
    return std::find(std::begin(kForeignChannels), std::end(kForeignChannels), channel) !=
           std::end(kForeignChannels);
}

size_t RouteIndex(MessageHandler kind) {
    const auto index = static_cast<size_t>(kind);
    if (index >= kMessageHandlerCount)
        throw std::logic_error("a route names no handler kind");
    return index;
}

} // namespace

bool CarriesSequence(quint8 type) {
    // Types 71 through 99 and the reconnect reply leave CurSeqNum alone; every other type sets it.
    return type != MSG_RECONNECT_REPLY && (type < 71 || type > 99);
}

// The packets in the ring that no packet behind them was taken before came after every packet
// handled; the last of them to carry sequence bytes is the last to arrive.
std::array<quint8, 2> ReportedSequence(const NetState& net) {
    const RecvRing& ring = net.recvRing;
    // Integer division skips a trailing partial packet: with 2.5 packets held, the walk starts at
    // index 1 and stops at the first packet that arrived out of order.
    for (qint32 at = HeldBytes(ring) / kPacketSize - 1;
         at >= 0 && OrderOf(ring, at) == ArrivalOrder::InOrder; --at) {
        if (CarriesSequence(PacketTypeAt(ring, at)))
            return DecodeSequenceBytes(PacketAt(ring, at));
    }
    // When no held packet qualifies, the last value MsgDecode recorded stands.
    return net.CurSeqNum;
}

void Dispatcher::Route(MessageHandler kind, PacketHandler handler) {
    routes_[RouteIndex(kind)] = std::move(handler);
}

bool Dispatcher::HasRoute(MessageHandler kind) const {
    return static_cast<bool>(routes_[RouteIndex(kind)]);
}

void Dispatcher::MsgDecode(const GamePacket& Msg, ArrivalOrder order) {
    const quint8 type = MessageType(Msg);
    if (CarriesSequence(type) && order == ArrivalOrder::InOrder) {
        // This is set before the handler runs, so it holds even when the handler fails.
        net_.CurSeqNum = DecodeSequenceBytes(Msg);
    }
    trap_.Run("server message", [&] { Handle(Msg); });
}

void Dispatcher::Handle(const GamePacket& Msg) {
    const MessageHandler kind = HandlerOf(MessageType(Msg));
    if (kind == MessageHandler::None)
        return;
    if (kind == MessageHandler::Chat && FromForeignChannel(Msg))
        return;
    const PacketHandler& handler = routes_[RouteIndex(kind)];
    if (handler)
        handler(Msg);
}

} // namespace corvana
