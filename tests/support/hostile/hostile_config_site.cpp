/*
 * Builds the three loopback web sites that answer configuration downloads with hostile bodies, and
 * the configuration messages that point the client at them. The script and deep sites answer every
 * path with one fixed body, while the encoded site holds one file per non-UTF-8 encoding and XML
 * shape, built once per process. Listen must succeed before Messages is used, because each URL
 * carries the port a site was given.
 */
#include "support/hostile/hostile_config_site.h"

#include "platform/md5.h"
#include "support/hostile/hostile_xml.h"
#include "support/table_server/stand_in_tournament.h"
#include "tournament/match_config.h"

namespace corvana::test {
namespace {

// A valid configuration followed by an XML comment holding a shell script that echoes kMark, so a
// client that saved it over one of its own files leaves the mark for ClientFilesWatch to find.
QByteArray ScriptBody() {
    return StandInTournament::ConfigFile() + "<!--\n#!/bin/sh\necho " + HostileConfigSite::kMark +
           "\n-->\n";
}

// Each nesting level costs seven bytes ("<a>" plus "</a>"), so the body stays within
// kMaxMatchConfigBytes; a cap of 70000 would give 10000 levels.
QByteArray DeepBody() {
    const qsizetype levels = kMaxMatchConfigBytes / 7;
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// Each message names the MD5 of the body actually served, so the client's checksum test passes and
// the body goes on to be parsed or saved.
QString Md5Of(const QByteArray& body) {
    return GetMd5OfBytes(body.size(), body);
}

struct EncodedBody {
    QString path;
    QByteArray bytes;
};

// Made once for all the runs of a process: each run's site serves the same bodies.
const std::vector<EncodedBody>& EncodedBodies() {
    // A function-local static, built on first use.
    static const std::vector<EncodedBody> bodies = [] {
        std::vector<EncodedBody> all;
        const std::vector<XmlEncoding>& encodings = XmlEncodings();
        const std::vector<HostileXmlShape>& shapes = HostileXmlShapes();
        for (size_t e = 0; e < encodings.size(); ++e) {
            // UTF-8 is left out of the encoded bodies.
            if (QByteArrayView(encodings[e].converter) == "UTF-8")
                continue;
            // Paths are "cfg/<encoding index>-<shape index>.xml", for example cfg/2-5.xml.
            for (size_t s = 0; s < shapes.size(); ++s)
                all.push_back({QStringLiteral("cfg/%1-%2.xml").arg(e).arg(s),
                               HostileXmlAtTheCap(encodings[e], shapes[s], kMaxMatchConfigBytes)});
        }
        return all;
    }();
    return bodies;
}

} // namespace

HostileConfigSite::HostileConfigSite(const QString& folder)
    : script_(folder), deep_(folder), encoded_(folder) {
    // Every path gets the same body, so whatever name ends the URL, the download succeeds.
    script_.AnswerEveryPath(ScriptBody());
    deep_.AnswerEveryPath(DeepBody());
    for (const EncodedBody& body : EncodedBodies())
        encoded_.AddFile(body.path, body.bytes);
}

// Stops at the first site that cannot listen, leaving the rest unstarted.
bool HostileConfigSite::Listen() {
    return script_.Listen() && deep_.Listen() && encoded_.Listen();
}

std::vector<GamePacket> HostileConfigSite::Messages() const {
    const QString names[] = {
        QStringLiteral("corvana"),
        QStringLiteral("info.qx"),
        QStringLiteral("web.ini"),
        QStringLiteral("userinfo.ini"),
        QStringLiteral("chat.ini"),
        QStringLiteral("rule.ini"),
        QStringLiteral("match_cfg.xml"),
        QStringLiteral("../corvana"),
        QStringLiteral("..\\web.ini"),
        QStringLiteral("..%2Fcorvana"),
        QStringLiteral("a%2F..%2Fchat.ini"),
        QStringLiteral(".."),
        QStringLiteral(".corvana"),
        QString(),
        QString(150, u'n'),
    };
    // The fifteen names times the two fixed-body sites give 30 messages, followed by one per
    // encoded body.
    std::vector<GamePacket> messages;
    for (const auto& [site, body] :
         {std::pair{&script_, ScriptBody()}, std::pair{&deep_, DeepBody()}}) {
        for (const QString& name : names)
            messages.push_back(StandInTournament::ConfigMessage(
                Md5Of(body), QStringLiteral("http://127.0.0.1:%1/cfg/").arg(site->Port()) + name,
                0));
    }
    for (const EncodedBody& body : EncodedBodies())
        messages.push_back(StandInTournament::ConfigMessage(Md5Of(body.bytes),
                                                            encoded_.Url(body.path).toString(), 0));
    return messages;
}

} // namespace corvana::test
