#pragma once

#include "platform/lobby_link.h"
#include "support/lobby/test_lobby.h"

#include <QTemporaryDir>

namespace corvana::test {

// The stand-in lobby and the client's link to it, on endpoints of their own.
struct LobbyPair {
    // Opens the lobby under title and points the link at it.
    bool Open(const QString& title) {
        link.SetLobbyTitle(title);
        return dir.isValid() && lobby.Open(title);
    }

    int Logged(QStringView line) const { return static_cast<int>(lobby.Log().count(line)); }

    QTemporaryDir dir;
    TestLobby lobby{dir.path()};
    LobbyLink link{dir.path()};
};

} // namespace corvana::test
