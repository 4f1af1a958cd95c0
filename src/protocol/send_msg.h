#pragma once

#include "protocol/game_packet.h"
#include "protocol/net_state.h"

#include <QStringView>

namespace corvana {

// Queues one game message that the caller built (type in byte 3, own seat mask in byte 6).
// A chat packet takes its text from net.ChatMsg (at most 100 characters, and nothing is queued
// when it is empty) and consumes it; phrase and emoticon chats also carry ownUserName; a play
// packet gets the turn token. The caller's packet is changed accordingly.
void SendMsg(NetState& net, GamePacket& packet, QStringView ownUserName);

// Queues a tournament command as built, without the chat and turn-token steps.
void SendMatchCmd(NetState& net, const GamePacket& packet);

} // namespace corvana
