#pragma once

#include "platform/lobby_link.h"
#include "support/lobby/lobby_process.h"

#include <QTemporaryDir>

namespace corvana::test {

// The stand-in lobby program and the client's link to it, on endpoints of their own. Tests
// that use it are marked with corvana_uses_test_lobby (tests/CMakeLists.txt).
struct LobbyPair {
    // Starts the lobby under title and points the link at it.
    bool Open(const QString& title) {
        link.SetLobbyTitle(title);
        return dir.isValid() && lobby.Start(title);
    }

    // How often the lobby has logged line ("post 0x16", "restore", "minimize"). A command's
    // answer comes after everything the lobby logged before it and after every post whose
    // connection was made before it, so window commands (which the client waits for) and the
    // posts the client has made are all counted.
    int Logged(const QString& line) {
        lobby.Command(QStringLiteral("answer"));
        return lobby.Count(line);
    }

    QTemporaryDir dir;
    LobbyProcess lobby{QStringLiteral(TEST_LOBBY_PROGRAM), dir.path()};
    LobbyLink link{dir.path()};
};

} // namespace corvana::test
