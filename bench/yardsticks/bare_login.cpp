// The yardstick of the client's start: a bare table window that logs in at the client's pace.
//
//   bare-login PORT
#include "bare_login_table.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const quint16 port = corvana::bench::PortArgument(QApplication::arguments());
    if (port == 0) {
        qWarning("usage: bare-login PORT");
        return 2;
    }
    corvana::bench::BareLoginTable table(port);
    return app.exec();
}
