#pragma once

#include "protocol/game_packet.h"

#include <QString>

namespace corvana {

struct TableContext;
struct SeatingSteps;

// A player left: that seat is emptied (the own account name ends the program), and the first
// departure after a login, deal or hand-ready status starts the between-hands countdown.
void PlayerLeft(TableContext& ctx, const GamePacket& Msg);

// A server notice: the records table comes up first (unless away mode is being left), and two
// seconds later the text appears in the notice window.
void Notice(TableContext& ctx, const SeatingSteps& steps, const GamePacket& Msg);

// A player is ready: the mark appears at the seat of that account name.
void ReadyMark(TableContext& ctx, const GamePacket& Msg);

// The three-picture countdown before a hand.
void StartCountdown(TableContext& ctx, const GamePacket& Msg);

// Stops the three-picture countdown.
void StopStartCountdown(TableContext& ctx);

// True when userId, an account name's bytes from the server, names the seat's player; bytes
// tell apart names that read alike. An empty or blank name names nobody, so it never matches a
// free seat.
bool NamesPlayer(const QByteArray& userId, const QByteArray& seatUserId);

} // namespace corvana
