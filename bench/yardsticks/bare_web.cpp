// The yardstick of the client's memory and idle processor time: the bare table of bare-login
// with one web view in its lower right corner, of the client's advert pane's size and place,
// which loads the page once logged in, as the client loads its advert on the login reply.
//
//   bare-web PORT URL
#include "bare_login_table.h"

#include <QApplication>
#include <QUrl>
#include <QWebEngineView>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const quint16 port = corvana::bench::PortArgument(arguments);
    const QUrl page = arguments.size() == 3 ? QUrl(arguments[2]) : QUrl();
    if (port == 0 || !page.isValid()) {
        qWarning("usage: bare-web PORT URL");
        return 2;
    }
    corvana::bench::BareLoginTable table(port);
    auto* view = new QWebEngineView(&table.Window());
    view->setGeometry(938, 682, 82, 80);
    view->show();
    QObject::connect(&table, &corvana::bench::BareLoginTable::LoggedIn, view,
                     [view, page] { view->load(page); });
    return app.exec();
}
