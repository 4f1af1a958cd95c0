#pragma once

#include "protocol/game_packet.h"

#include <QStringView>
#include <array>
#include <optional>

namespace corvana {

// The login message: the user name from byte 16 and the login token from byte 32, one byte
// per character (a name longer than 16 characters is overwritten by the token). Fails when
// a character takes two bytes or the text runs past the packet's end.
std::optional<GamePacket> BuildLoginPacket(QStringView userName, QStringView loginToken);

// Writes the sequence bytes current now; done right before every send of the packet.
void StampLoginPacket(GamePacket& packet, const std::array<quint8, 2>& curSeqNum);

} // namespace corvana
