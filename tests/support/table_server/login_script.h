#pragma once

#include "support/table_server/table_script.h"

#include <QString>
#include <array>

namespace corvana::test {

// The reply that accepts a login (turn seconds and sequence bytes of the server's choosing) and
// names advertUrl as the table's advert page (none when empty), and the one that accepts a
// reconnection.
GamePacket LoginReplyPacket(const QString& advertUrl = {});
GamePacket ReconnectReplyPacket();

// What a table server does for a client that comes to sit down: wait for its login and accept
// it with a login reply (turn seconds and sequence bytes of the server's choosing) that names
// advertUrl as the table's advert page (none when empty).
TableScript LoginScript(const QString& advertUrl = {});

// What it does for a client that lost its connection: drop it, wait for the reconnect message,
// check that it carries the sequence bytes and the hand id the server expects back, and let the
// player carry on.
TableScript DropAndReconnectScript(std::array<quint8, 2> seq, qint32 handId);

} // namespace corvana::test
