#pragma once

#include "protocol/game_packet.h"
#include "support/table_server/web_site.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace corvana::test {

// The hostile server's web site for configuration messages: on loopback, it answers every
// address with a body whose MD5 the server gives in the message, as a server on the path
// between client and the real one could. One site serves a configuration that is a shell
// script as well (its commands in an XML comment, with a mark no file of the client's may ever
// hold), the other XML nested as deep as the download allows.
class HostileConfigSite {
public:
    // The mark of the configuration body: a client file holding it was replaced by a download.
    static constexpr char kMark[] = "corvana-hostile-configuration";

    explicit HostileConfigSite(const QString& folder);

    bool Listen();
    // A configuration message for each name chosen against the client's files and each body:
    // the program's own name, the files it keeps beside itself, ways up out of the folder
    // (plain, with backslashes, percent-encoded), an empty, a hidden and an overlong name.
    std::vector<GamePacket> Messages() const;

private:
    WebSite script_;
    WebSite deep_;
};

} // namespace corvana::test
