/*
 * Describes the three programs the start-up benchmark launches and the folder they run in.
 * RunFolder lays out a temporary copy of the client with a game folder and a runtime folder whose
 * paths all hang off one temporary directory. Each Subject pairs a program with a function that
 * builds its arguments from the server's port, its environment and the server script that answers
 * it; the two yardsticks get an empty script, the client the login script naming the site's advert
 * page.
 */
#include "bench_subjects.h"

#include "support/lobby/client_folder.h"
#include "support/table_server/login_script.h"
#include "support/table_server/web_site.h"
#include "support/table_server/web_site_pages.h"

#include <QDir>
#include <QFile>

namespace corvana::bench {
namespace {

// A program on an X display of its own, as on a player's screen (the offscreen platform sets
// up no OpenGL, which a window with a browser pays for on a screen), where its window holds the
// keyboard; with the run's runtime folder.
QProcessEnvironment Environment(const RunFolder& folder, const QString& display) {
    // The system environment is kept and only these three variables are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.RuntimeDir());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), display);
    return environment;
}

QString AdvertUrl(const test::WebSite& site) {
    return site.Url(QString::fromLatin1(test::kAdvertPath)).toString();
}

} // namespace

bool RunFolder::Prepare(const QString& client) {
    // True only when the temporary folder exists and the layout reports the copied client at the
    // same path Program gives.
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
    // The lobby's folder lies inside the runtime folder, so the lobby's endpoint stays within the
    // run.
    return QDir(RuntimeDir()).filePath(QStringLiteral("corvana-lobby"));
}

Subject BareLoginSubject(const RunFolder& folder, const QString& display) {
    return {QStringLiteral("bare-login"),
            QStringLiteral(BARE_LOGIN_PROGRAM),
            [](quint16 port) { return QStringList{QString::number(port)}; },
            Environment(folder, display),
            {}};
}

Subject BareWebSubject(const RunFolder& folder, const QString& display, const test::WebSite& site) {
    const QString page = AdvertUrl(site);
    return {QStringLiteral(BARE_WEB_NAME),
            QStringLiteral(BARE_WEB_PROGRAM),
            [page](quint16 port) {
                return QStringList{QString::number(port), page};
            },
            Environment(folder, display),
            {}};
}

Subject ClientSubject(const RunFolder& folder, const QString& display, const test::WebSite& site) {
    const QString game = folder.GameDir();
    // The client gets the lobby's command line for the port with the game folder, and a server
    // script that logs it in.
    return {QStringLiteral("corvana"), folder.Program(),
            [game](quint16 port) { return QStringList{test::LobbyCommandLine(port, 0, game)}; },
            Environment(folder, display), test::LoginScript(AdvertUrl(site))};
}

} // namespace corvana::bench
