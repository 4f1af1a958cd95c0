// The program: builds the client once and runs it.
#include "app/client_assembly.h"
#include "startup/lobby_command_line.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    // The browser library is loaded after the application is made; WebEngine asks for this
    // before it.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvana"));
    corvana::ClientAssembly client;
    // The lobby hands the fields over as one line; the shell may have cut it at blanks.
    const QString commandLine = app.arguments().mid(1).join(u' ');
    corvana::OverwriteLoginToken(argc, argv);
    client.Start(commandLine, QGuiApplication::primaryScreen()->size());
    return app.exec();
}
