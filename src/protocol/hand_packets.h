#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

inline constexpr int kDealCardCount = 27;

// Card code i (0 to 26) of a deal, as the server packs it: little-endian from byte 16 + 4i. The id
// byte must be below 128, since a card code is a signed 32-bit number; anything else throws
// HandlerFault, as does an index outside the hand.
qint32 ReadDealCard(const GamePacket& Msg, int i);

// The hand id of a deal or of a hand-ready status: signed 32-bit little-endian from byte 268,
// whose top byte must be below 128 (else HandlerFault).
qint32 ReadHandId(const GamePacket& Msg);

// The three answers to a calling turn, as byte 11 of the calling messages carries them.
enum class CallChoice : quint8 {
    Pass = 0, // "过", not the banker
    Call = 1, // "叫", the banker names a card of the own hand
    Roar = 2, // "吼", any seat
};

// The calling answer to the server: type 3, the own seat mask, the choice, and for a call the
// called card's code big-endian in bytes 12 to 15 (0 otherwise).
GamePacket BuildCallPacket(quint8 ownSeatMask, CallChoice choice, qint32 called = 0);

// The seat's "ready for the next hand" to the server: type 16, the own seat mask, byte 15 = 1.
GamePacket BuildReadyPacket(quint8 ownSeatMask);

} // namespace corvana
