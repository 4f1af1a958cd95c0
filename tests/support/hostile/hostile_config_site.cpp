#include "support/hostile/hostile_config_site.h"

#include "platform/md5.h"
#include "support/table_server/stand_in_tournament.h"
#include "tournament/match_config.h"

namespace corvana::test {
namespace {

QByteArray ScriptBody() {
    return StandInTournament::ConfigFile() + "<!--\n#!/bin/sh\necho " + HostileConfigSite::kMark +
           "\n-->\n";
}

QByteArray DeepBody() {
    const qsizetype levels = kMaxMatchConfigBytes / 7;
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

QString Md5Of(const QByteArray& body) {
    return GetMd5OfBytes(body.size(), body);
}

} // namespace

HostileConfigSite::HostileConfigSite(const QString& folder) : script_(folder), deep_(folder) {
    script_.AnswerEveryPath(ScriptBody());
    deep_.AnswerEveryPath(DeepBody());
}

bool HostileConfigSite::Listen() {
    return script_.Listen() && deep_.Listen();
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
    std::vector<GamePacket> messages;
    for (const auto& [site, body] :
         {std::pair{&script_, ScriptBody()}, std::pair{&deep_, DeepBody()}}) {
        for (const QString& name : names)
            messages.push_back(StandInTournament::ConfigMessage(
                Md5Of(body), QStringLiteral("http://127.0.0.1:%1/cfg/").arg(site->Port()) + name,
                0));
    }
    return messages;
}

} // namespace corvana::test
