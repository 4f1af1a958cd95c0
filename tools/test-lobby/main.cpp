// The stand-in lobby: listens under a title, prints every message it receives and takes
// commands on standard input, one per line:
//   send NUMBER   post a lobby message (0x16, 0x303, 0x400, 0x465) to the listening clients
//   close, open   stop and start listening under the title
//   hang, answer  stop and start acknowledging window commands
//   quit
#include "support/lobby/test_lobby.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

namespace {

void Print(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void Obey(corvana::test::TestLobby& lobby, const QString& title, const QString& line) {
    const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return;
    // A test reads the log once its command is done: the posts a client made before it must
    // be in the log by then.
    lobby.CatchUp();
    bool ok = false;
    if (words[0] == QLatin1String("send") && words.size() == 2) {
        const quint32 msg = words[1].toUInt(&ok, 0);
        if (ok)
            lobby.SendToClients(msg);
    } else if (words[0] == QLatin1String("close")) {
        lobby.Close();
        ok = true;
    } else if (words[0] == QLatin1String("open")) {
        ok = lobby.Open(title);
    } else if (words[0] == QLatin1String("hang") || words[0] == QLatin1String("answer")) {
        lobby.SetAnswering(words[0] == QLatin1String("answer"));
        ok = true;
    } else if (words[0] == QLatin1String("quit")) {
        QCoreApplication::quit();
        ok = true;
    }
    Print((ok ? QStringLiteral("done ") : QStringLiteral("failed ")) + line);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in game lobby"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("title"), QStringLiteral("The lobby's title."),
                      QStringLiteral("title"), QStringLiteral("Velmora山庄")});
    parser.addOption({QStringLiteral("dir"), QStringLiteral("Folder of the lobby endpoints."),
                      QStringLiteral("dir"), corvana::DefaultLobbyDir()});
    parser.addOption({QStringLiteral("hang"), QStringLiteral("Never acknowledge commands.")});
    parser.addPositionalArgument(QStringLiteral("client"),
                                 QStringLiteral("Client program and its command line."),
                                 QStringLiteral("[client [arguments...]]"));
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.process(app);

    const QString title = parser.value(QStringLiteral("title"));
    corvana::test::TestLobby lobby(parser.value(QStringLiteral("dir")));
    lobby.SetAnswering(!parser.isSet(QStringLiteral("hang")));
    QObject::connect(&lobby, &corvana::test::TestLobby::Logged, &Print);
    if (!lobby.Open(title)) {
        Print(QStringLiteral("cannot listen under ") + title);
        return 1;
    }

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char chunk[512];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(chunk, count);
        for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1))
            Obey(lobby, title, QString::fromUtf8(pending.left(end)).trimmed());
    });

    const QStringList client = parser.positionalArguments();
    if (!client.isEmpty() && !lobby.StartClient(client.front(), client.mid(1)))
        Print(QStringLiteral("cannot start ") + client.front());
    Print(QStringLiteral("ready"));
    return app.exec();
}
