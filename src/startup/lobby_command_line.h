#pragma once

#include "state/connection_settings.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <variant>

namespace corvana {

// What the lobby tells the client: fifteen fields, each ended by "$".
struct LobbyCommandLine {
    QString UserName;
    QString LoginToken; // goes into the login packet and nowhere else; never printed
    ConnectionSettings connection;
    QString Location;
    bool CustomLobby = false;
    QString LobbyTitle;
    QString ClientCaption;
    qint16 SiteNo = 0;
    QString GameDir;
};

// Nothing was given: the client was not started by the lobby.
struct EmptyCommandLine {};
// Something was given that cannot be used; start-up takes its error path.
struct MalformedCommandLine {
    QString reason; // names the field, never its content
};

using CommandLineResult = std::variant<LobbyCommandLine, EmptyCommandLine, MalformedCommandLine>;

// Fields 1 to 13 are taken from the front; the game folder is the last field and the site
// number the one before it, so fields between 13 and those two are ignored.
CommandLineResult ParseLobbyCommandLine(QStringView commandLine);

// The lobby's command line as the program's arguments after its name hold it, joined by blanks:
// a lobby that does not quote the line hands it over cut at them.
QString LobbyCommandLineOf(int argc, const char* const* argv);

// Overwrites the login token where the program's arguments hold it, so that the process list,
// which every local user may read, shows the rest of the lobby's command line but not the token.
// The arguments after the program's name, joined by blanks, are that command line; the token is
// everything between its first and second "$", which may run over several arguments.
void OverwriteLoginToken(int argc, char** argv);

} // namespace corvana
