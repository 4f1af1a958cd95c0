// The membership badges and panel on the real table window of the assembled client, the
// recharge buttons on a panel of the test's own, and what the web pages leave in the log.
#include "shop/recharge_buttons.h"
#include "support/captured_log.h"
#include "support/pointer.h"
#include "support/table_fixture.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CentreOf;
using test::ImageOf;
using test::ResourceImage;

// Inherits the table fixture directly, so form, state, app and urlOpener are members of the test
// itself.
class MembershipTest : public testing::Test, public test::TableFixture {
public:
    MembershipTest() : TableFixture(test::kLargeTableScreen) {}

    // The badge handlers read a seat's level from its Detail entry, so setting it here is enough
    // to change what a click shows.
    void SetLevel(int seat, qint16 level) {
        state.seating.Detail[static_cast<size_t>(seat)].vip = level;
    }

    // Clicks go to the table picture at the control's centre, so they pass through its hit test
    // rather than calling a handler directly.
    void ClickOnTable(QWidget& control) {
        test::ClickAt(form.Pic1, CentreOf(form.Pic1, control), Qt::LeftButton);
    }

    // The panel counts as shown only when all three of its images are visible.
    bool PanelShown() const {
        return form.img_vipshow.isVisible() && form.img_buyvip.isVisible() &&
               form.img_vipclose.isVisible();
    }

    // Expected page address: the MD5 of the Latin-1 name followed by the test salt, as 32
    // lowercase hex digits after m=, with z left empty.
    QString SignedAddress(const QString& name) const {
        const QByteArray digest = QCryptographicHash::hash(name.toLatin1() + QByteArray(kTestSalt),
                                                           QCryptographicHash::Md5);
        return QLatin1String(kTestSite) + QStringLiteral("/chongzhi/member.php?l=") + name +
               QStringLiteral("&z=&m=") + QString::fromLatin1(digest.toHex());
    }
};

TEST_F(MembershipTest, ABadgeClickShowsThePanelOfThatSeatsLevelOnly) {
    struct Case {
        qint16 level;
        int picture; // 0: no panel
    };
    // The cases pair levels 1, 3 and 6 with pictures 591, 593 and 596; levels 0, 7 and -1 show no
    // panel.
    for (const Case c :
         {Case{3, 593}, Case{1, 591}, Case{6, 596}, Case{0, 0}, Case{7, 0}, Case{-1, 0}}) {
        // Closed before each case, so a panel left by the previous one cannot pass the check.
        app.membership.img_vipclose_Click();
        SetLevel(2, c.level);
        app.membership.img_vip_Click(2);
        EXPECT_EQ(PanelShown(), c.picture != 0) << c.level;
        if (c.picture != 0) {
            EXPECT_EQ(ImageOf(form.img_vipshow.Picture()), ResourceImage(c.picture)) << c.level;
            EXPECT_EQ(ImageOf(form.img_buyvip.Picture()), ResourceImage(456));
        }
    }
    // Seat 0 has a valid level, so only the seat index -1 or 4 can keep the panel hidden.
    SetLevel(0, 3);
    for (int outside : {-1, 4})
        app.membership.img_vip_Click(outside);
    EXPECT_FALSE(PanelShown());
}

TEST_F(MembershipTest, ThePanelButtonOpensTheOwnSignedPageWhicheverBadgeWasClicked) {
    // The name comes from seat 0 while the click is on seat 3's badge; the page must be signed
    // with seat 0's name.
    state.seats[0].UserName = QStringLiteral("abc");
    SetLevel(3, 5);
    // Shown so that the click at its centre lands on the badge.
    form.img_vip[3].show();
    ClickOnTable(form.img_vip[3]);
    ASSERT_TRUE(PanelShown());
    ClickOnTable(form.img_buyvip);
    ASSERT_EQ(urlOpener.Opened().size(), 1);
    EXPECT_EQ(QString::fromLatin1(urlOpener.Opened()[0].toEncoded()),
              SignedAddress(QStringLiteral("abc")));
    // After a click the buy button shows 457 until the pointer moves again.
    EXPECT_EQ(ImageOf(form.img_buyvip.Picture()), ResourceImage(457));

    // Back on the panel picture both buttons look normal; the close button hides the panel.
    test::MoveAt(form.Pic1, CentreOf(form.Pic1, form.img_vipclose));
    EXPECT_EQ(ImageOf(form.img_vipclose.Picture()), ResourceImage(515));
    // A point inside the panel but away from both buttons puts both back to their normal pictures,
    // 456 and 514.
    test::MoveAt(form.Pic1, form.img_vipshow.geometry().topLeft() + QPoint(20, 60));
    EXPECT_EQ(ImageOf(form.img_buyvip.Picture()), ResourceImage(456));
    EXPECT_EQ(ImageOf(form.img_vipclose.Picture()), ResourceImage(514));
    ClickOnTable(form.img_vipclose);
    EXPECT_FALSE(form.img_vipshow.isVisible() || form.img_buyvip.isVisible() ||
                 form.img_vipclose.isVisible());
}

TEST_F(MembershipTest, ABlankNameOpensNothingAndKeepsTheButtonsPicture) {
    SetLevel(0, 2);
    // An empty name and one of blanks only are both treated as blank.
    for (const char* blank : {"", "   "}) {
        state.seats[0].UserName = QString::fromLatin1(blank);
        app.membership.img_vip_Click(0);
        app.membership.img_buyvip_Click();
        EXPECT_EQ(ImageOf(form.img_buyvip.Picture()), ResourceImage(456)) << blank;
    }
    EXPECT_TRUE(urlOpener.Opened().isEmpty());
}

TEST_F(MembershipTest, NeitherTheSaltNorASignedAddressReachesTheLog) {
    state.seats[0].UserName = QStringLiteral("abc");
    // Taken beforehand so its last 32 characters, the digest, can be looked for in the log.
    const QString address = app.webPages.MemberPageAddress(state.seats[0].UserName);
    QStringList log;
    {
        test::CapturedLog captured;
        SetLevel(0, 1);
        app.membership.img_vip_Click(0);
        ClickOnTable(form.img_buyvip);
        // Guarantees at least one captured line, so the checks below cannot pass on an empty log.
        qWarning("a line of our own, so the capture is known to work");
        log = captured.Lines();
    }

    EXPECT_EQ(urlOpener.Opened().size(), 1);
    ASSERT_FALSE(log.isEmpty());
    for (const QString& line : log) {
        EXPECT_FALSE(line.contains(QLatin1String(kTestSalt))) << line.toStdString();
        // Catches the signed parameter even when the rest of the address is missing from a line.
        EXPECT_FALSE(line.contains(QStringLiteral("m="))) << line.toStdString();
        EXPECT_FALSE(line.contains(address.right(32))) << line.toStdString();
    }
}

TEST_F(MembershipTest, TheBadgeTurnsBetweenTwoFramesEveryTenTicks) {
    const int seat = 1;
    SetLevel(seat, 2);
    form.img_vip[seat].show();
    state.table.VipAnimOn = true;
    state.table.VipPhase[seat] = 1;
    state.table.VipTicks[seat] = 0;
    // Level 2 gives base 914; phase p shows picture 914 + p, so phase 1 turns to 3 and back to 1.
    const int first = 906 + 4 * 2;
    // Starting in phase 1 the badge shows frames 3, 1, 3; from phase 2 frames 4, 2.
    for (const int phase : {3, 1, 3}) {
        // Nine ticks are not enough; the tenth turns the phase and resets the counter to 0.
        for (int tick = 0; tick < 9; ++tick)
            app.pump.Steps().badgeAnimation();
        EXPECT_NE(state.table.VipPhase[seat], phase);
        app.pump.Steps().badgeAnimation();
        EXPECT_EQ(state.table.VipPhase[seat], phase);
        EXPECT_EQ(state.table.VipTicks[seat], 0);
        EXPECT_EQ(ImageOf(form.img_vip[seat].Picture()), ResourceImage(first + phase));
    }
    // From phase 2 the badge alternates between 4 and 2.
    state.table.VipPhase[seat] = 2;
    for (const int phase : {4, 2}) {
        for (int tick = 0; tick < 10; ++tick)
            app.pump.Steps().badgeAnimation();
        EXPECT_EQ(state.table.VipPhase[seat], phase);
    }

    // A seat whose level is gone loses its badge at the next turn; hidden badges and a
    // stopped animation do not count.
    SetLevel(seat, 0);
    // Seat 2 is hidden, and its counter must stay at 0 through the ten ticks.
    form.img_vip[2].hide();
    for (int tick = 0; tick < 10; ++tick)
        app.pump.Steps().badgeAnimation();
    EXPECT_FALSE(form.img_vip[seat].isVisible());
    EXPECT_EQ(state.table.VipTicks[2], 0);
    form.img_vip[seat].show();
    // With the animation stopped no tick is counted, even for the visible badge.
    state.table.VipAnimOn = false;
    app.pump.Steps().badgeAnimation();
    EXPECT_EQ(state.table.VipTicks[seat], 0);
}

// The purchase panel's two recharge buttons, on a panel of the test's own.
struct RechargePanel {
    // Loads buttons 1 and 2 and tags each "0" before any click.
    explicit RechargePanel(const WebPages& pages) : pages(pages) {
        img_chzhi.Load(1);
        img_chzhi.Load(2);
        for (int index : {1, 2})
            img_chzhi[index].setTag(QStringLiteral("0"));
    }
    void Click(int index) { img_chzhi_Click(img_chzhi, index, pages); }
    void Hover(int index) { img_chzhi_MouseMove(img_chzhi, index); }

    const WebPages& pages;
    QWidget panel;
    // The first control is parented to panel, which is declared before this member and so exists
    // when the control is made.
    ControlArray<ImageControl> img_chzhi{*new ImageControl(&panel)};
};

TEST_F(MembershipTest, ARechargeButtonOpensItsPageOnceUntilThePointerMovesAgain) {
    RechargePanel recharge(app.webPages);
    const QString site = QLatin1String(kTestSite);
    // The second click opens nothing; a button opens its page once until the pointer moves over it
    // again.
    recharge.Click(1);
    recharge.Click(1);
    ASSERT_EQ(urlOpener.Opened().size(), 1);
    EXPECT_EQ(urlOpener.Opened()[0].toString(), site + QStringLiteral("/netpay/netpaylog.php"));
    EXPECT_EQ(ImageOf(recharge.img_chzhi[1].Picture()), ResourceImage(1018));

    // Hovering shows 1019 and lets the next click open the page again.
    recharge.Hover(1);
    EXPECT_EQ(ImageOf(recharge.img_chzhi[1].Picture()), ResourceImage(1019));
    recharge.Click(1);
    EXPECT_EQ(urlOpener.Opened().size(), 2);

    recharge.Click(2);
    recharge.Click(2);
    ASSERT_EQ(urlOpener.Opened().size(), 3);
    EXPECT_EQ(urlOpener.Opened()[2].toString(), site + QStringLiteral("/alipay"));
    recharge.Hover(2);
    // Resetting sets the tag back to "0" and shows 1020, after which a click opens the page again.
    ResetRechargeButtons(recharge.img_chzhi);
    EXPECT_EQ(recharge.img_chzhi[2].Tag(), QStringLiteral("0"));
    EXPECT_EQ(ImageOf(recharge.img_chzhi[2].Picture()), ResourceImage(1020));
    recharge.Click(2);
    EXPECT_EQ(urlOpener.Opened().size(), 4);

    // Indices 0 and 3 are outside the loaded buttons 1 and 2 and open nothing.
    for (int outside : {0, 3})
        recharge.Click(outside);
    EXPECT_EQ(urlOpener.Opened().size(), 4);
}

} // namespace
} // namespace corvana
