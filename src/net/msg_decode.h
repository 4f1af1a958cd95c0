#pragma once

#include "protocol/game_packet.h"
#include "protocol/message_catalogue.h"

#include <array>
#include <functional>

namespace corvana {

struct NetState;
class LobbyLink;

// Hands one packet to the handler of its message type.
using PacketHandler = std::function<void(const GamePacket&)>;

// The message dispatcher: keeps the server's sequence bytes, routes each server message to
// the handler registered for its kind, and traps a handler's fault: what the handler did stays
// done, the lobby window is restored, and the next message is handled normally. Kinds without
// a registered handler are ignored.
class Dispatcher {
public:
    Dispatcher(NetState& net, LobbyLink& lobby) : net_(net), lobby_(lobby) {}

    void Route(MessageHandler kind, PacketHandler handler);

    void MsgDecode(const GamePacket& Msg);

private:
    void Handle(const GamePacket& Msg);

    NetState& net_;
    LobbyLink& lobby_;
    std::array<PacketHandler, static_cast<size_t>(MessageHandler::Match) + 1> routes_;
};

// True when a message of this type updates CurSeqNum.
bool CarriesSequence(quint8 type);

} // namespace corvana
