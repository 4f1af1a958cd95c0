// For programs whose tests run an event loop or ask for the program's folder, but show nothing:
// a QCoreApplication starts in a fraction of the time a QApplication takes.
#include "support/run_tests.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    corvana::test::InitTests(argc, argv);
    QCoreApplication app(argc, argv);
    return corvana::test::RunTests();
}
