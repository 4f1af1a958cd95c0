#include "bench_subjects.h"

#include "support/lobby/client_folder.h"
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

} // namespace

bool RunFolder::Prepare(const QString& client) {
    return dir_.isValid() &&
           test::LayOutClientFolder(dir_.path(), client, QStringLiteral(CORVANA_COMMON_DIR),
                                    QStringLiteral(GAME_FOLDER)) == Program();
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
            [game](quint16 port) { return QStringList{test::LobbyCommandLine(port, 0, game)}; },
            Environment(folder),
            test::LoginScript(site.Url(QString::fromLatin1(test::kAdvertPath)).toString())};
}

} // namespace corvana::bench
