#include "client_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace corvana::test {
namespace {

bool CopyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to);
    for (const QFileInfo& entry :
         QDir(from).entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

// Name, token, server, port, location, connection kind (0 direct, 5 SOCKS5), proxy address,
// proxy port, proxy user and password, ordinary lobby (so the client looks for the lobby under
// its usual title), site and game folder.
QString LobbyCommandLine(quint16 serverPort, quint16 proxyPort, const QString& gameFolder,
                         const QString& location) {
    const QString proxy = proxyPort == 0 ? QStringLiteral("0$$0$$")
                                         : QStringLiteral("5$127.0.0.1$%1$$").arg(proxyPort);
    return QStringLiteral("player1$%1$127.0.0.1$%2$")
               .arg(QLatin1String(kClientLoginToken))
               .arg(serverPort) +
           location + u'$' + proxy + QStringLiteral("$0$$$1$") + gameFolder + QStringLiteral("$");
}

QString LayOutClientFolder(const QString& root, const QString& program, const QString& commonDir,
                           const QString& gameFolder) {
    const QDir folder(root);
    const QString bin = folder.filePath(QStringLiteral("bin"));
    const QString client = QDir(bin).filePath(QStringLiteral("corvana"));
    const QString runtime = folder.filePath(QStringLiteral("run"));
    // The build puts the browser library in lib/ beside the programs' folder.
    const QString libraries = QFileInfo(program).dir().filePath(QStringLiteral("../lib"));
    if (!QDir().mkpath(bin) || !QFile::copy(program, client) ||
        !QFile::link(commonDir, folder.filePath(QStringLiteral("common"))) ||
        (QFileInfo::exists(libraries) &&
         !QFile::link(QDir::cleanPath(libraries), folder.filePath(QStringLiteral("lib")))) ||
        !CopyFolder(gameFolder, folder.filePath(QStringLiteral("game"))) ||
        !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return client;
}

} // namespace corvana::test
