#pragma once

#include "protocol/game_packet.h"

#include <QString>
#include <functional>

namespace corvana {

struct ClientState;
class MainForm;

// A line in the system message list.
using SysLineStep = std::function<void(const QString& line)>;

// MSG_MY_COINS: the own coins change (never below 0) and show on the own seat; the message's
// text goes to the system list with each "%d", in either case, replaced by the amount sent.
void MyCoins(ClientState& state, MainForm& form, const SysLineStep& addSysMsg,
             const GamePacket& Msg);

// MSG_PLAYER_COINS: the coins of the first other seat whose account is the text change and
// show; the own seat is never matched, and no line is written.
void PlayerCoins(ClientState& state, MainForm& form, const GamePacket& Msg);

} // namespace corvana
