#pragma once

#include "protocol/game_packet.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace corvana::test {

struct SendStep {
    GamePacket packet;
};
// Bytes that need not be whole packets, for framing tests.
struct SendRawStep {
    QByteArray bytes;
};
// The next packet from the client must hold these bytes at these positions.
struct ExpectStep {
    std::vector<std::pair<int, quint8>> bytes;
};
struct WaitStep {
    int ms = 0;
};
struct CloseStep {};

using ScriptStep = std::variant<SendStep, SendRawStep, ExpectStep, WaitStep, CloseStep>;
using TableScript = std::vector<ScriptStep>;

// Expects every byte of packet.
ExpectStep ExpectPacket(const GamePacket& packet);

// Reads a script, one step a line ('#' starts a comment):
//   send TYPE [FIELD=VALUE | FIELD[INDEX]=VALUE | @BYTE=VALUE]...   (texts may be "quoted")
//   raw HEX
//   expect BYTE=VALUE...
//   wait MS
//   close
// Numbers are decimal or 0x hexadecimal. On a mistake returns nullopt and sets *error.
std::optional<TableScript> ParseTableScript(QStringView text, QString* error);

} // namespace corvana::test
