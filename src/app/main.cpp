// The program: builds the client once and runs it.
#include "app/client_assembly.h"
#include "startup/lobby_command_line.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    // The lobby's line is taken from the arguments as they came, and the token in them is
    // overwritten at once, before anything else runs and for as short a time as can be.
    const QString commandLine = corvana::LobbyCommandLineOf(argc, argv);
    corvana::OverwriteLoginToken(argc, argv);
    // Qt gets the program's name alone: a word of the lobby's line must never reach it as one of
    // its options (a platform plugin, a folder to load plugins from, the browser's flags).
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // The browser library is loaded after the application is made; WebEngine asks for this
    // before it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("corvana"));
    corvana::ClientAssembly client;
    client.Start(commandLine, QGuiApplication::primaryScreen()->size());
    return app.exec();
}
