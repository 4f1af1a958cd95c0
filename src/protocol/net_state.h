#pragma once

#include "protocol/game_packet.h"
#include "protocol/packet_rings.h"

#include <QString>
#include <array>

namespace corvana {

// The state of the link to the game server that the socket handlers, the send routine, the
// pump and the dispatcher share.
struct NetState {
    RecvRing recvRing;
    SendRing sendRing;

    bool DataArrived = false; // set by every arrival, never cleared while connected
    int RecvTicks = 0;        // pump ticks since the last arrival
    bool SendPending = false; // a packet has been queued and not yet found sent
    int SendTicks = 0;        // pump ticks since the last queueing

    // True for a direct connection and once a proxy has accepted the CONNECT; while false,
    // arriving bytes belong to the proxy handshake.
    bool TunnelReady = false;

    std::array<quint8, 2> CurSeqNum{}; // the server's sequence bytes, echoed at login
    qint32 HandId = 0;                 // the running hand, sent back on reconnection
    GamePacket LoginPacket{};          // built once by start-up, stamped at every send

    QString ChatMsg;      // the next chat text; the send routine consumes it
    quint8 TurnToken = 0; // goes back in byte 7 of every play packet
};

} // namespace corvana
