#pragma once

#include "support/table_server/table_script.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace corvana::test {
class WebSite;
}

namespace corvana::bench {

inline const QString kLobbyTitle = QStringLiteral("Velmora山庄");

// The folder the programs run in: a copy of the client beside the shared sound folder (the
// hand history it keeps beside itself lands here), a game folder and a private runtime folder
// holding the lobby's endpoint and the client's lock.
class RunFolder {
public:
    // client: the program to copy in.
    bool Prepare(const QString& client);
    QString Program() const;
    QString GameDir() const;
    QString RuntimeDir() const;
    QString LobbyDir() const;

private:
    QTemporaryDir dir_;
};

// A program the benchmark starts, with the server script that answers it.
struct Subject {
    QString name;
    QString program;
    std::function<QStringList(quint16 serverPort)> arguments;
    QProcessEnvironment environment;
    test::TableScript script;
};

// Each runs on the X display given, which it has to itself.
// The yardstick of the start (bare-login): logs in at the client's pace; the server only takes
// its packet.
Subject BareLoginSubject(const RunFolder& folder, const QString& display);
// The yardstick of memory and idle processor time (bare-web): bare-login with a web view on the
// site's advert page.
Subject BareWebSubject(const RunFolder& folder, const QString& display, const test::WebSite& site);
// The client as the lobby starts it, logged in by the server, whose login reply names the
// site's advert page.
Subject ClientSubject(const RunFolder& folder, const QString& display, const test::WebSite& site);

} // namespace corvana::bench
