#pragma once

#include "state/client_state.h"

#include <QByteArray>

namespace corvana {

// Reads the configuration file's bytes into the tournament definitions (their fee texts and
// prize tables built against the goods catalogue) and, when the file has them, the room stake
// limits. A file that is malformed changes nothing and gives false; one whose stake rows are
// sound but whose tournament list is refused sets the stake limits and gives false.
bool GetAllMatch(ClientState& state, const QByteArray& bytes);

} // namespace corvana
