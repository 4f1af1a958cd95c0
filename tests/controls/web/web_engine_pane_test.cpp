// WebEngine's pane loading pages of the stand-in site on loopback: what a page looks like in it,
// how failures are reported, which addresses it refuses, and that no context menu opens. The
// last case runs the assembled table with these panes.
#include "controls/web/web_engine_pane.h"
#include "protocol/message_catalogue.h"
#include "support/signal_waiter.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"
#include "support/table_server/web_site.h"

#include <QApplication>
#include <QMenu>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <optional>

namespace corvana {
namespace {

using test::SignalWaiter;
using test::WaitUntil;

constexpr int kLoadMs = 20000;
const QColor kPageColour(0x2a, 0x7f, 0x3c);

QByteArray ColouredPage(const QColor& colour) {
    return QStringLiteral("<html><body style=\"margin:0;background:%1\"></body></html>")
        .arg(colour.name())
        .toUtf8();
}

// A loopback port nothing listens on.
quint16 ClosedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

QColor CentreColour(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

bool AMenuIsOpen() {
    if (QApplication::activePopupWidget())
        return true;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<QMenu*>(widget) && widget->isVisible())
            return true;
    return false;
}

// Right-clicks the page where the view takes its input, then gives a menu time to appear.
bool RightClickOpensAMenu(WebEnginePane& pane) {
    QWidget* input = nullptr;
    for (QWidget* child : pane.findChildren<QWidget*>())
        if (child->focusProxy())
            input = child->focusProxy();
    EXPECT_NE(input, nullptr);
    if (!input)
        return false;
    QTest::mouseClick(input, Qt::RightButton, {}, input->rect().center());
    return WaitUntil(AMenuIsOpen, 1500);
}

class WebEngineFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WebEnginePane::CanStart())
            << "WebEngine's sandbox cannot run as root; set QTWEBENGINE_DISABLE_SANDBOX=1";
        site.AddFile(QStringLiteral("ad/page.html"), ColouredPage(kPageColour));
        site.AddFile(QStringLiteral("ad/other.html"), ColouredPage(Qt::blue));
        ASSERT_TRUE(site.Listen());
    }

    QTemporaryDir siteDir;
    test::WebSite site{siteDir.path()};
};

// A shown pane with its signals recorded.
struct WatchedPane {
    WatchedPane() {
        pane.resize(160, 120);
        pane.show();
    }

    WebEnginePane pane;
    SignalWaiter completed{&pane, &WebPane::DocumentComplete};
    SignalWaiter failed{&pane, &WebPane::NavigateError};
};

// The pane is made once the fixture knows WebEngine can start: else it would end the process.
class WebEnginePaneTest : public WebEngineFixture {
protected:
    void SetUp() override {
        WebEngineFixture::SetUp();
        if (!HasFatalFailure())
            watched.emplace();
    }

    std::optional<WatchedPane> watched;
};

TEST_F(WebEnginePaneTest, APageOfTheSiteShowsInThePane) {
    auto& [pane, completed, failed] = *watched;
    ASSERT_TRUE(pane.Navigate(site.Url(QStringLiteral("ad/page.html"))));
    ASSERT_TRUE(completed.Wait(1, kLoadMs));
    EXPECT_EQ(completed.spy().at(0).at(0).toUrl(), site.Url(QStringLiteral("ad/page.html")));
    EXPECT_TRUE(WaitUntil([&] { return CentreColour(pane) == kPageColour; }, kLoadMs))
        << CentreColour(pane).name().toStdString();
    EXPECT_EQ(failed.spy().count(), 0);
}

TEST_F(WebEnginePaneTest, AMissingPageAndARefusedConnectionAreNavigationErrors) {
    auto& [pane, completed, failed] = *watched;
    const QUrl missing = site.Url(QStringLiteral("ad/missing.html"));
    const QUrl refused(QStringLiteral("http://127.0.0.1:%1/ad").arg(ClosedPort()));
    ASSERT_TRUE(pane.Navigate(missing));
    ASSERT_TRUE(failed.Wait(1, kLoadMs));
    EXPECT_EQ(failed.spy().at(0).at(0).toUrl(), missing);
    EXPECT_EQ(failed.spy().at(0).at(1).toInt(), 404);
    ASSERT_TRUE(pane.Navigate(refused));
    ASSERT_TRUE(failed.Wait(2, kLoadMs));
    EXPECT_EQ(failed.spy().at(1).at(0).toUrl(), refused);
    EXPECT_EQ(completed.spy().count(), 0);
}

TEST_F(WebEnginePaneTest, AFileOrAnotherSchemeIsNeverLoaded) {
    auto& [pane, completed, failed] = *watched;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("local.html"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ColouredPage(Qt::red));
    file.close();
    // A pane that is not shown yet, as the table's are until a page is on its way.
    WebEnginePane hidden;
    SignalWaiter hiddenCompleted{&hidden, &WebPane::DocumentComplete};
    for (const QUrl& url : {QUrl::fromLocalFile(path), QUrl(QStringLiteral("data:text/html,x")),
                            QUrl(QStringLiteral("ftp://127.0.0.1/x"))}) {
        EXPECT_FALSE(pane.Navigate(url)) << url.toString().toStdString();
        EXPECT_FALSE(hidden.Navigate(url)) << url.toString().toStdString();
    }
    EXPECT_FALSE(completed.Wait(1, 1000));
    EXPECT_FALSE(failed.Wait(1, 1));
    EXPECT_EQ(hiddenCompleted.spy().count(), 0);
    EXPECT_NE(CentreColour(pane), QColor(Qt::red));
    // The hidden pane did not even start the browser for them.
    EXPECT_EQ(hidden.findChild<QWebEnginePage*>(), nullptr);
}

TEST_F(WebEnginePaneTest, RightClickingAPageOpensNoMenuAlsoAfterANewPage) {
    WebEnginePane& pane = watched->pane;
    const QColor pageColours[] = {kPageColour, QColor(Qt::blue)};
    int page = 0;
    for (const QString& path : {QStringLiteral("ad/page.html"), QStringLiteral("ad/other.html")}) {
        ASSERT_TRUE(pane.Navigate(site.Url(path)));
        // The page takes input once it is drawn.
        const QColor colour = pageColours[page++];
        ASSERT_TRUE(WaitUntil([&] { return CentreColour(pane) == colour; }, kLoadMs));
        EXPECT_FALSE(RightClickOpensAMenu(pane)) << path.toStdString();
    }
}

// The corner pane of the assembled table with WebEngine's panes: the login reply's page shows,
// a page the site does not have hides it.
class WebEngineTable : public WebEngineFixture {
protected:
    void LogIn(const QString& path) {
        table->Receive(test::ServerPacket(MSG_LOGIN_REPLY)
                           .Set("result", 1)
                           .Set("advert", site.Url(path).toString()));
    }

    void SetUp() override {
        WebEngineFixture::SetUp();
        if (!HasFatalFailure())
            table.emplace(test::kLargeTableScreen, QString(),
                          [] { return std::make_unique<WebEnginePane>(); });
    }

    std::optional<test::TableFixture> table;
};

TEST_F(WebEngineTable, TheLoginPageShowsInTheCornerAndAMissingOneHidesIt) {
    WebBrowserBox& corner = table->form.WebBrowser1;
    SignalWaiter completed{corner.Pane(), &WebPane::DocumentComplete};
    LogIn(QStringLiteral("ad/page.html"));
    ASSERT_TRUE(completed.Wait(1, kLoadMs));
    EXPECT_TRUE(corner.isVisible());
    EXPECT_TRUE(WaitUntil([&] { return CentreColour(corner) == kPageColour; }, kLoadMs));

    SignalWaiter failed{corner.Pane(), &WebPane::NavigateError};
    LogIn(QStringLiteral("ad/missing.html"));
    ASSERT_TRUE(failed.Wait(1, kLoadMs));
    EXPECT_TRUE(corner.isHidden());
    EXPECT_TRUE(table->state.seating.WebNavError);
}

} // namespace
} // namespace corvana
