// The stand-in game server: listens on the loopback interface and plays a script of steps
// (see support/table_server/table_script.h) with the client that connects. Prints
// "listening PORT", then each failure, and exits 0 when the script succeeded. With --login it
// accepts the client's login instead, prints "logged in" and stays up with the client.
#include "support/table_server/login_script.h"
#include "support/table_server/table_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <optional>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Scriptable game server on loopback"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port"), QStringLiteral("Port to listen on (0: any)."),
                      QStringLiteral("port"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("login"),
                      QStringLiteral("Accept the client's login and stay up (no script).")});
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("Script file."));
    parser.process(app);
    const bool login = parser.isSet(QStringLiteral("login"));
    if (parser.positionalArguments().size() != (login ? 0 : 1))
        parser.showHelp(2);

    std::optional<corvana::test::TableScript> script;
    if (login) {
        script = corvana::test::LoginScript();
    } else {
        QFile file(parser.positionalArguments().front());
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 2;
        }
        QString error;
        script = corvana::test::ParseTableScript(QString::fromUtf8(file.readAll()), &error);
        if (!script) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
    }

    corvana::test::TableServer server(std::move(*script));
    if (!server.Listen(static_cast<quint16>(parser.value(QStringLiteral("port")).toUInt()))) {
        std::fprintf(stderr, "cannot listen\n");
        return 1;
    }
    std::printf("listening %u\n", server.Port());
    std::fflush(stdout);
    QObject::connect(&server, &corvana::test::TableServer::Finished, [&](bool succeeded) {
        for (const QString& failure : server.Failures())
            std::printf("%s\n", qPrintable(failure));
        if (login && succeeded)
            std::printf("logged in\n");
        std::fflush(stdout);
        if (!login || !succeeded)
            app.exit(succeeded ? 0 : 1);
    });
    return app.exec();
}
