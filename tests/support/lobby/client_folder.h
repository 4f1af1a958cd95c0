#pragma once

#include <QString>
#include <QtGlobal>

namespace corvana::test {

// The login token of the lobby's command line below.
inline constexpr char kClientLoginToken[] = "demo-token";

// The lobby's command line for a client that plays at the server on 127.0.0.1:serverPort
// (through the SOCKS5 proxy on proxyPort unless that is 0), with its game folder and the table's
// location text.
QString LobbyCommandLine(quint16 serverPort, quint16 proxyPort, const QString& gameFolder,
                         const QString& location = QStringLiteral("本地测试桌"));

// Lays out a folder the way the lobby installs the client: bin/corvana (a copy of program, so
// the files the client keeps beside itself land in the folder), common/ (the shared sounds,
// linked), lib/ (the browser library's folder beside program's folder, linked, where there is
// one) and game/ (a copy of gameFolder), plus run/, a private runtime folder for the lobby link.
// Returns the client's path, or an empty string when the folder cannot be laid out.
QString LayOutClientFolder(const QString& root, const QString& program, const QString& commonDir,
                           const QString& gameFolder);

} // namespace corvana::test
