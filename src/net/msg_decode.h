#pragma once

#include "protocol/game_packet.h"
#include "protocol/message_catalogue.h"
#include "protocol/packet_rings.h"

#include <array>
#include <functional>

namespace corvana {

struct NetState;
class FaultTrap;

// Hands one packet to the handler of its message type.
using PacketHandler = std::function<void(const GamePacket&)>;

// The message dispatcher: keeps the server's sequence bytes, routes each server message to
// the handler registered for its kind, and runs the handler through the fault trap: what the
// handler did stays done, the lobby window is restored, and the next message is handled
// normally. Kinds without a registered handler are ignored.
class Dispatcher {
public:
    Dispatcher(NetState& net, FaultTrap& trap) : net_(net), trap_(trap) {}

    // kind must lie below MessageHandler::Count; anything else is a mistake in the wiring and
    // throws std::logic_error.
    void Route(MessageHandler kind, PacketHandler handler);
    bool HasRoute(MessageHandler kind) const;

    // The sequence bytes the client reports follow the order the packets arrived in: a packet
    // handled after one that arrived behind it leaves them as that one set them.
    void MsgDecode(const GamePacket& Msg, ArrivalOrder order = ArrivalOrder::InOrder);

private:
    void Handle(const GamePacket& Msg);

    NetState& net_;
    FaultTrap& trap_;
    std::array<PacketHandler, kMessageHandlerCount> routes_;
};

// True when a message of this type updates CurSeqNum.
bool CarriesSequence(quint8 type);

// The sequence bytes a login or a reconnect message reports: those of the last packet to arrive,
// of the types that carry them, among the ones the client holds: handled, or whole in the
// receive ring, which a reconnection keeps and hands on later.
std::array<quint8, 2> ReportedSequence(const NetState& net);

} // namespace corvana
