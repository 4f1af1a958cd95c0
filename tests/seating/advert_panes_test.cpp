// The two advert panes as the login reply and the seat-shuffle notice drive them, with panes that
// record what they load and complete or fail when told.
#include "protocol/message_catalogue.h"
#include "support/table_fixture.h"
#include "support/table_server/server_packets.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::RecordingWebPane;
using test::ServerPacket;
using test::TableFixture;

// An address the panes accept; the lower pane loads it with .gamead appended.
const QString kAdvert = QStringLiteral("http://ad.example/corner");

class AdvertPanes : public testing::Test {
protected:
    // Sends a successful login reply carrying the advert address.
    void LogIn(const QString& advert) {
        table.Receive(ServerPacket(MSG_LOGIN_REPLY)
                          .Set("result", 1)
                          .Set("turnSeconds", 20)
                          .Set("advert", advert));
    }

    // The table status that starts the seat-shuffle notice at once.
    void ShuffleNow() {
        table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 0).Set("now", 1));
    }
    // The table status that ends it when the next hand is ready.
    void HandReady() { table.Receive(ServerPacket(MSG_TABLE_STATUS).Set("kind", 2)); }

    // Raising a widget moves it to the end of its parent's children, so being last among Pic1's
    // children means being on top.
    bool InFront(const QWidget& pane) { return form.Pic1.children().last() == &pane; }

    // Declared before form and the panes, which are taken from it.
    TableFixture table{test::kLargeTableScreen};
    MainForm& form = table.form;
    // The recording panes behind the two browser widgets: corner for WebBrowser1 and lower for
    // WebBrowser2.
    RecordingWebPane& corner = TableFixture::PaneOf(form.WebBrowser1);
    RecordingWebPane& lower = TableFixture::PaneOf(form.WebBrowser2);
};

TEST_F(AdvertPanes, BothStartHiddenAndTheLoginReplyShowsTheCornerPage) {
    EXPECT_TRUE(form.WebBrowser1.isHidden());
    EXPECT_TRUE(form.WebBrowser2.isHidden());
    LogIn(kAdvert);
    EXPECT_EQ(corner.Loaded(), QList<QUrl>{QUrl(kAdvert)});
    EXPECT_FALSE(form.WebBrowser1.isHidden());
    EXPECT_TRUE(InFront(form.WebBrowser1));
    // The lower pane's address is the advert with .gamead added, and nothing loads into that pane
    // at login.
    EXPECT_EQ(table.state.seating.AdUrl, kAdvert + QStringLiteral(".gamead"));
    EXPECT_TRUE(lower.Loaded().isEmpty());
}

// Runs twice to show that every completion, not only the first, moves the pane 2 right of and
// below Bird, shows it and raises it.
TEST_F(AdvertPanes, EachCompletionPutsTheCornerPaneBackOverBirdInFront) {
    LogIn(kAdvert);
    for (int frame = 0; frame < 2; ++frame) {
        form.WebBrowser1.Move(10, 10);
        form.WebBrowser1.hide();
        form.Bird.raise();
        corner.Complete();
        EXPECT_DOUBLE_EQ(form.WebBrowser1.Left(), form.Bird.Left() + 2);
        EXPECT_DOUBLE_EQ(form.WebBrowser1.Top(), form.Bird.Top() + 2);
        EXPECT_FALSE(form.WebBrowser1.isHidden());
        EXPECT_TRUE(InFront(form.WebBrowser1));
    }
}

// A failed load hides the corner pane and sets WebNavError, after which completions no longer show
// it.
TEST_F(AdvertPanes, AFailedCornerPageKeepsThePaneAwayFromCompletionsUntilTheNextLogin) {
    LogIn(kAdvert);
    corner.Fail(404);
    EXPECT_TRUE(form.WebBrowser1.isHidden());
    EXPECT_TRUE(table.state.seating.WebNavError);
    corner.Complete();
    EXPECT_TRUE(form.WebBrowser1.isHidden());
    // A new login reply still shows its page; the error stays for the run.
    LogIn(kAdvert);
    EXPECT_EQ(corner.Loaded().size(), 2);
    EXPECT_FALSE(form.WebBrowser1.isHidden());
    EXPECT_TRUE(table.state.seating.WebNavError);
}

// The lower pane opens just under ImgShuffle at twice its height. Its failure hides only itself,
// leaving the shuffle image and WebNavError as they were.
TEST_F(AdvertPanes, TheLowerPaneComesWithEachShuffleNoticeAndAFailureHidesItForThatNoticeOnly) {
    LogIn(kAdvert);
    const QUrl ad(kAdvert + QStringLiteral(".gamead"));
    ShuffleNow();
    ASSERT_FALSE(form.ImgShuffle.isHidden());
    EXPECT_EQ(lower.Loaded(), QList<QUrl>{ad});
    EXPECT_FALSE(form.WebBrowser2.isHidden());
    EXPECT_TRUE(InFront(form.WebBrowser2));
    EXPECT_TRUE(table.state.seating.AdvertShown);
    EXPECT_DOUBLE_EQ(form.WebBrowser2.Top(), form.ImgShuffle.Top() + form.ImgShuffle.Height());
    EXPECT_DOUBLE_EQ(form.WebBrowser2.Height(), 2 * form.ImgShuffle.Height());

    lower.Fail(-102);
    EXPECT_TRUE(form.WebBrowser2.isHidden());
    EXPECT_FALSE(form.ImgShuffle.isHidden());
    EXPECT_FALSE(table.state.seating.WebNavError);

    // The next shuffle notice loads the page again and shows the pane, and the hand-ready status
    // hides it.
    HandReady();
    ShuffleNow();
    EXPECT_EQ(lower.Loaded(), (QList<QUrl>{ad, ad}));
    EXPECT_FALSE(form.WebBrowser2.isHidden());
    HandReady();
    EXPECT_TRUE(form.WebBrowser2.isHidden());
}

// WebNavError set by the corner pane does not stop the lower pane showing.
TEST_F(AdvertPanes, TheCornerPanesErrorDoesNotTouchTheLowerPane) {
    LogIn(kAdvert);
    corner.Fail(500);
    ShuffleNow();
    EXPECT_FALSE(form.WebBrowser2.isHidden());
}

class AdvertAddress : public AdvertPanes, public testing::WithParamInterface<const char*> {};

// Each refused address still lets the login succeed with its message. AdUrl stays empty, so
// neither pane loads or shows, even on a shuffle notice.
TEST_P(AdvertAddress, AnythingButAWebAddressLoadsNothingAndShowsNoPane) {
    LogIn(QString::fromLatin1(GetParam()));
    EXPECT_TRUE(table.state.session.LoggedIn);
    EXPECT_EQ(table.form.Sysmsg[0].item(0)->text(), QStringLiteral("连接服务器成功！"));
    EXPECT_TRUE(table.state.seating.AdUrl.isEmpty());
    ShuffleNow();
    ASSERT_FALSE(form.ImgShuffle.isHidden());
    EXPECT_TRUE(corner.Loaded().isEmpty());
    EXPECT_TRUE(lower.Loaded().isEmpty());
    EXPECT_TRUE(form.WebBrowser1.isHidden());
    EXPECT_TRUE(form.WebBrowser2.isHidden());
}

// Refused here: an empty address, the file, javascript and ftp schemes, no scheme, and http with
// no host.
INSTANTIATE_TEST_SUITE_P(Refused, AdvertAddress,
                         testing::Values("", "file:///etc/passwd", "javascript:alert(1)",
                                         "ftp://ad.example/a", "ad.example/no-scheme",
                                         "http:///no-host"));

// HTTPS in capitals is still accepted, and the corner pane loads and shows.
TEST(AdvertAddressCase, TheSchemeIsReadWithoutCase) {
    TableFixture table{test::kLargeTableScreen};
    table.Receive(ServerPacket(MSG_LOGIN_REPLY)
                      .Set("result", 1)
                      .Set("advert", QStringLiteral("HTTPS://ad.example/b?c=d")));
    EXPECT_EQ(TableFixture::PaneOf(table.form.WebBrowser1).Loaded().size(), 1);
    EXPECT_FALSE(table.form.WebBrowser1.isHidden());
}

} // namespace
} // namespace corvana
