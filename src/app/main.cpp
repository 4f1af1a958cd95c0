// The program: builds the client once and runs it.
#include "app/client_assembly.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvana"));
    corvana::ClientAssembly client;
    // The lobby hands the fields over as one line; the shell may have cut it at blanks.
    client.Start(app.arguments().mid(1).join(u' '), QGuiApplication::primaryScreen()->size());
    return app.exec();
}
