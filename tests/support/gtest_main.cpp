// One QApplication for the whole test program, on the offscreen platform unless the caller
// chose another (screenshots run under Xvfb with QT_QPA_PLATFORM=xcb).
#include "support/run_tests.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    corvana::test::InitTests(argc, argv);
    // As the program does: its browser library is loaded after the application is made.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    return corvana::test::RunTests();
}
