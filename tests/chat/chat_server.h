#pragma once

#include "support/table_fixture.h"
#include "support/table_server/table_server.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace corvana::test {

// The own player seated as mask 2 under ownName with the session ready, and the table pumped
// and connected to a scripted server on loopback that keeps what the client sends.
struct ChatServer {
    ChatServer(TableFixture& table, const QString& ownName) : table(table) {
        ClientState& state = table.state;
        state.session.SessionReady = true;
        state.seats[0].SeatMask = 2;
        state.seats[0].UserName = ownName;
        state.seating.Detail[0].username = ownName;
        EXPECT_TRUE(server.Listen());
        table.ConnectPumped(server.Port());
        EXPECT_TRUE(table.PumpUntil([&] { return table.connection.IsConnected(); }));
    }

    // Pumps until the server has count messages, then a moment more for any extra one.
    const std::vector<GamePacket>& Received(size_t count) {
        table.PumpUntil([&] { return server.Received().size() >= count; });
        table.PumpUntil([] { return false; }, 200);
        return server.Received();
    }

    TableFixture& table;
    TableServer server;
};

} // namespace corvana::test
