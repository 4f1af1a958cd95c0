#pragma once

#include "protocol/game_packet.h"

#include <QtGlobal>

namespace corvana {

// The three answers to a calling turn, as byte 11 of the calling messages carries them.
enum class CallChoice : quint8 {
    Pass = 0, // "过", not the banker
    Call = 1, // "叫", the banker names a card of the own hand
    Roar = 2, // "吼", any seat
};

// MSG_CALL_TURN: whose turn it is to call, and whether that seat is the banker.
struct CallTurnMessage {
    quint8 SeatMask = 0;
    quint8 Banker = 0; // 1 the banker; 0 any other seat; other values offer no buttons
};

// MSG_CALL_RESULT: what a seat answered; for a call, the called card's face and suit mask.
struct CallResultMessage {
    quint8 SeatMask = 0;
    quint8 Choice = 0; // a CallChoice, or a value that shows nothing
    quint8 CalledFace = 0;
    quint8 CalledSuit = 0;
};

CallTurnMessage DecodeCallTurnMessage(const GamePacket& Msg);
CallResultMessage DecodeCallResultMessage(const GamePacket& Msg);

// MSG_CALL, the answer to the server: the own seat mask, the choice, and for a call the called
// card's code big-endian in bytes 12 to 15 (0 otherwise).
GamePacket BuildCallPacket(quint8 ownSeatMask, CallChoice choice, qint32 called = 0);

} // namespace corvana
