#include "bench_subjects.h"

#include "support/copy_folder.h"
#include "support/table_server/login_script.h"
#include "support/table_server/web_site.h"
#include "support/table_server/web_site_pages.h"

#include <QDir>
#include <QFile>

namespace corvana::bench {
namespace {

// Both programs on Qt's offscreen platform, with the run's runtime folder.
QProcessEnvironment Environment(const RunFolder& folder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.RuntimeDir());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// Name, token, server, port, location, a direct connection, ordinary lobby, site 1 and the
// game folder.
QString LobbyCommandLine(quint16 serverPort, const QString& gameDir) {
    return QStringLiteral("player1$demo-token$127.0.0.1$%1$本地测试桌$0$$0$$$0$$$1$%2$")
        .arg(serverPort)
        .arg(gameDir);
}

} // namespace

bool RunFolder::Prepare(const QString& client) {
    const QString bin = QFileInfo(Program()).path();
    return dir_.isValid() && QDir().mkpath(bin) && QFile::copy(client, Program()) &&
           QFile::link(QStringLiteral(CORVANA_COMMON_DIR),
                       dir_.filePath(QStringLiteral("common"))) &&
           test::CopyFolder(QStringLiteral(GAME_FOLDER), GameDir()) &&
           QDir().mkpath(RuntimeDir()) &&
           QFile::setPermissions(RuntimeDir(),
                                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString RunFolder::Program() const {
    return dir_.filePath(QStringLiteral("bin/corvana"));
}

QString RunFolder::GameDir() const {
    return dir_.filePath(QStringLiteral("game"));
}

QString RunFolder::RuntimeDir() const {
    return dir_.filePath(QStringLiteral("run"));
}

QString RunFolder::LobbyDir() const {
    return QDir(RuntimeDir()).filePath(QStringLiteral("corvana-lobby"));
}

Subject BareSubject(const RunFolder& folder) {
    return {QStringLiteral("bare-table"),
            QStringLiteral(BARE_PROGRAM),
            [](quint16 port) { return QStringList{QString::number(port)}; },
            Environment(folder),
            {}};
}

Subject ClientSubject(const RunFolder& folder, const test::WebSite& site) {
    const QString game = folder.GameDir();
    return {QStringLiteral("corvana"), folder.Program(),
            [game](quint16 port) { return QStringList{LobbyCommandLine(port, game)}; },
            Environment(folder),
            test::LoginScript(site.Url(QString::fromLatin1(test::kAdvertPath)).toString())};
}

} // namespace corvana::bench
