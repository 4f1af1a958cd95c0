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
// hold), another XML nested as deep as the download allows, and a third each hostile XML
// shape at the download's cap in each encoding the parser reads but UTF-8 (UTF-16, UTF-32, a
// declared GBK and UTF-7), its markup where a look at the bytes would miss it.
class HostileConfigSite {
public:
    // The mark of the configuration body: a client file holding it was replaced by a download.
    static constexpr char kMark[] = "corvana-hostile-configuration";

    explicit HostileConfigSite(const QString& folder);

    bool Listen();
    // A configuration message for each name chosen against the client's files and each of the
    // first two bodies: the program's own name, the files it keeps beside itself, ways up out of
    // the folder (plain, with backslashes, percent-encoded), an empty, a hidden and an overlong
    // name; then one for each body in another encoding.
    std::vector<GamePacket> Messages() const;
    // How many bodies in another encoding the client has fetched.
    int EncodedFetched() const { return encoded_.Requests(); }

private:
    WebSite script_;
    WebSite deep_;
    WebSite encoded_;
};

} // namespace corvana::test
