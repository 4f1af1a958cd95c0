// The program as the lobby starts it, against the table server's playing mode: nobody touches
// the client, so every call and play is the turn clock's, and the server judges each one.
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

bool CopyFolder(const QString& from, const QString& to) {
    QDir source(from);
    QDir().mkpath(to);
    for (const QFileInfo& entry : source.entryInfoList(QDir::NoDotAndDotDot | QDir::AllEntries)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !CopyFolder(entry.filePath(), target)
                          : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

TEST(WholeHand, TheClockPlaysAHandTheServerAccepts) {
    QTemporaryDir dir;
    const QString game = dir.filePath(QStringLiteral("game"));
    ASSERT_TRUE(CopyFolder(QStringLiteral(GAME_FOLDER), game));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QDir().mkpath(dir.filePath(QStringLiteral("run")));

    QProcess server;
    server.start(QStringLiteral(TABLE_SERVER_PROGRAM),
                 {QStringLiteral("--play"), QStringLiteral("--seat=4"),
                  QStringLiteral("--turn-seconds=1"), QStringLiteral("--delay=0"),
                  QStringLiteral("--seed=3")});
    ASSERT_TRUE(server.waitForReadyRead(5000));
    const QByteArray listening = server.readLine().trimmed();
    ASSERT_TRUE(listening.startsWith("listening ")) << listening.toStdString();
    const QString port = QString::fromLatin1(listening.mid(10));

    // Name, token, server, port, location, direct, proxy, ordinary lobby (so the client looks
    // for the lobby under its usual title), site, game folder.
    const QString line = QStringLiteral("player1$demo-token$127.0.0.1$") + port +
                         QStringLiteral("$本地测试桌$0$$0$$$0$$$1$") + game + QStringLiteral("$");
    QProcess lobby;
    lobby.setProcessEnvironment(environment);
    lobby.setProcessChannelMode(QProcess::MergedChannels);
    lobby.start(QStringLiteral(TEST_LOBBY_PROGRAM),
                {QStringLiteral("--title"), QStringLiteral("Velmora山庄"),
                 QStringLiteral(CORVANA_PROGRAM), line});

    const bool finished = server.waitForFinished(240000);
    const QByteArray verdict = server.readAll();
    lobby.kill();
    lobby.waitForFinished();
    const QByteArray lobbyOutput = lobby.readAll();
    ASSERT_TRUE(finished) << "the hand did not end; client said:\n" << lobbyOutput.toStdString();
    EXPECT_EQ(server.exitCode(), 0) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains("hand over, 0 refused")) << verdict.toStdString();
    EXPECT_FALSE(lobbyOutput.contains("stopped")) << lobbyOutput.toStdString();
}

} // namespace
} // namespace corvana
