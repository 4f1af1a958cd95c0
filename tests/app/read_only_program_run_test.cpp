// The program installed where it may not write, as the lobby starts it against the table
// server: its files go to the user's data folder, the tournament configuration among them, in
// its own folder under the name the client derives, and nothing beside the program changes.
#include "client_run.h"
#include "support/table_server/stand_in_tournament.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

constexpr int kConfigMs = 60000;

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList EntriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

TEST(ReadOnlyProgramRun, TheConfigurationLandsInTheUsersDataFolder) {
    if (QProcess::execute(QStringLiteral("unshare"),
                          {QStringLiteral("--mount"), QStringLiteral("true")}) != 0)
        GTEST_SKIP() << "no mount namespace here (unshare --mount needs the right to mount)";
    ClientRun run;
    ASSERT_EQ(
        run.StartWithReadOnlyProgramFolder({QStringLiteral("--play"), QStringLiteral("--hands=0")}),
        QString());
    const QStringList before = EntriesOf(run.ProgramFolder());
    const QString stored = run.UserDataFile(QStringLiteral("match-config/match_cfg.xml"));
    const bool landed = QTest::qWaitFor([&] { return QFile::exists(stored); }, kConfigMs);
    const QByteArray lobby = run.StopLobby();
    ASSERT_TRUE(landed) << "the client said:\n" << lobby.toStdString();
    EXPECT_EQ(ReadFile(stored), StandInTournament::ConfigFile());
    EXPECT_EQ(EntriesOf(run.ProgramFolder()), before);
    EXPECT_FALSE(QFile::exists(run.DataFile(QStringLiteral("match-config"))));
}

} // namespace
} // namespace corvana::test
