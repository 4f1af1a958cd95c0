// The prize-exchange window on the real forms of the assembled client: its pages and slots,
// paging at either end, the table's button that opens it centred, the hover looks, the web
// buttons and the goods window's exchange button.
#include "support/pointer.h"
#include "support/table_fixture.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CentreOf;
using test::ImageOf;
using test::ResourceImage;

// Fixture for the exchange window on the large table screen. It combines gtest with TableFixture,
// and `window` is the exchange form that the assembled client owns. The helpers read what the
// slots show, press the table's button, and work out where a centred window should stand.
class ExchangeWindowTest : public testing::Test, public test::TableFixture {
public:
    // Base classes are built before members, so `app` already exists when the reference is bound
    // here.
    ExchangeWindowTest() : TableFixture(test::kLargeTableScreen), window(app.exchange.Window()) {}

    // The catalogue entry each slot shows, -1 for an empty slot; checked against its texts.
    std::vector<int> SlotEntries() const {
        // One entry per slot, in slot order, so a whole page can be compared with a single vector
        // literal.
        std::vector<int> entries;
        // Slots are numbered from 1 to kSlots. Index 0 is not a slot; the font test below uses
        // title1[0] only as the reference for the default font.
        for (int s = 1; s <= ExchangeFrm::kSlots; ++s) {
            const QString name = window.title1[s].Caption();
            int found = -1;
            // Linear search of the catalogue. An entry matches only when the name equals the first
            // label, the second label begins with its first price text, and the slot's picture has
            // the same pixels as the entry's resource image. The second label uses startsWith
            // because it may carry a further line after a newline.
            for (int k = 0; k < kExchangePrizes; ++k) {
                const ExchangePrize& prize = app.exchange.ExchangeCatalog()[k];
                if (prize.texts[0] == name &&
                    window.title2[s].Caption().startsWith(prize.texts[1]) &&
                    ImageOf(window.exchangelist[s].Picture()) == ResourceImage(prize.picture)) {
                    found = k;
                    break;
                }
            }
            // A slot that matches no entry must be wholly blank. A partly filled slot fails here
            // but is still recorded as -1.
            if (found < 0) {
                EXPECT_TRUE(name.isEmpty() && window.title2[s].Caption().isEmpty() &&
                            window.exchangelist[s].Picture().isNull())
                    << "slot " << s << " shows something that is no entry";
            }
            entries.push_back(found);
        }
        return entries;
    }

    // The table's button lies inside Pic1, so the event goes to Pic1 in Pic1's coordinates at the
    // button's centre. A left-button release is what presses it, and each press toggles the
    // window.
    void OpenFromTable() {
        test::MouseAt(form.Pic1, QEvent::MouseButtonRelease, CentreOf(form.Pic1, form.ImgJadeExch),
                      Qt::LeftButton);
    }

    // Centres on the main form's frame, with integer division. For example, a frame at left 100
    // and 800 wide with a 520-wide window gives x = (800 − 520) / 2 + 100 = 240.
    QPoint CentredPosition() const {
        const QRect main = form.frameGeometry();
        return {(main.width() - window.width()) / 2 + main.left(),
                (main.height() - window.height()) / 2 + main.top()};
    }

    // Refers into `app`, so it is valid only while the fixture lives.
    ExchangeFrm& window;
};

// Eight slots per page make pages of 8, 8 and 4 entries. The caption shows the current page over
// the page count.
TEST_F(ExchangeWindowTest, ThreePagesOfEightWithTheLastHalfEmpty) {
    EXPECT_EQ(window.page.Caption(), QStringLiteral("1/3"));
    EXPECT_EQ(SlotEntries(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // Paging down on the first page keeps page 1.
    app.exchange.pageDown_Click();
    EXPECT_EQ(app.exchange.ExchangePage(), 1);

    app.exchange.pageUp_Click();
    EXPECT_EQ(window.page.Caption(), QStringLiteral("2/3"));
    EXPECT_EQ(SlotEntries(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
    app.exchange.pageUp_Click();
    EXPECT_EQ(window.page.Caption(), QStringLiteral("3/3"));
    // The third page holds entries 16 to 19, and slots 5 to 8 stay blank.
    EXPECT_EQ(SlotEntries(), (std::vector<int>{16, 17, 18, 19, -1, -1, -1, -1}));
    // The empty slots keep their frames.
    for (int s = 5; s <= ExchangeFrm::kSlots; ++s)
        EXPECT_FALSE(window.imglist[s].isHidden()) << s;
    // Paging up on the last page keeps page 3.
    app.exchange.pageUp_Click();
    EXPECT_EQ(app.exchange.ExchangePage(), 3);
    EXPECT_EQ(window.page.Caption(), QStringLiteral("3/3"));

    // Paging down from the last page shows the second page's entries again.
    app.exchange.pageDown_Click();
    EXPECT_EQ(SlotEntries(), (std::vector<int>{8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST_F(ExchangeWindowTest, TheSecondEntryShowsItsPriceAndFurtherLineOnTwoLines) {
    // Slot 2's second label holds the price and a further line, separated by a newline.
    EXPECT_EQ(window.title1[2].Caption(), QStringLiteral("手机话费-10元"));
    EXPECT_EQ(window.title2[2].Caption().split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("翡翠200个"), QStringLiteral("1张手机充值卡10元")}));
    // The extra line makes slot 2's label taller than slot 1's one-line label.
    EXPECT_GT(window.title2[2].height(), window.title2[1].height());
    EXPECT_EQ(window.title2[1].Caption(), QStringLiteral("翡翠20000个"));
}

// The labels stand where the slots put them and grow to the right; a long one is narrowed so
// that it neither runs into the next column's labels nor onto the window's rim. A short one
// keeps its letters.
TEST_F(ExchangeWindowTest, EveryNameAndPriceStaysWithinItsColumnAndTheWindow) {
    // Walks all three pages; the pageUp at the end of each pass moves to the next page.
    for (int page = 1; page <= 3; ++page) {
        SCOPED_TRACE(page);
        for (int s = 1; s <= ExchangeFrm::kSlots; ++s) {
            // Two rows of four columns. For example, slot 6 gives (6 − 1) % 4 = 1, the second
            // column.
            const int column = (s - 1) % 4;
            // Clear of the window's rim, 8 pixels wide.
            const double reach = column < 3 ? window.title1[s + 1].Left() : window.width() - 8;
            for (const KitLabel* label : {&window.title1[s], &window.title2[s]}) {
                if (label->Caption().isEmpty())
                    continue;
                // Every label starts 33 pixels to the right of its slot's frame.
                EXPECT_DOUBLE_EQ(label->Left(), window.imglist[s].Left() + 33);
                EXPECT_LT(label->geometry().right(), reach) << label->Caption().toStdString();
            }
        }
        app.exchange.pageUp_Click();
    }
    // Back on page 1, slot 4's short name must keep the default font, meaning it was not narrowed.
    app.exchange.ShowExchangePage(1);
    EXPECT_EQ(window.title1[4].Caption(), QStringLiteral("美的微波炉"));
    EXPECT_EQ(window.title1[4].font(), window.title1[0].font());
}

// Reopening after a drag centres the window again but keeps the page it was on.
TEST_F(ExchangeWindowTest, TheTableButtonTogglesTheWindowAndCentresItAnewAfterADrag) {
    OpenFromTable();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), CentredPosition());
    app.exchange.pageUp_Click();

    // A drag from a bare point of the window moves it.
    const QPoint bare(260, 30);
    const QPoint before = window.pos();
    // Press, move with the left button held, then release. The window should move by the same (40,
    // 25) as the pointer.
    test::MouseAt(window, QEvent::MouseButtonPress, bare, Qt::LeftButton, Qt::LeftButton);
    test::MouseAt(window, QEvent::MouseMove, bare + QPoint(40, 25), Qt::NoButton, Qt::LeftButton);
    test::MouseAt(window, QEvent::MouseButtonRelease, bare + QPoint(40, 25), Qt::LeftButton);
    EXPECT_EQ(window.pos(), before + QPoint(40, 25));

    // The second press hides the window and the third shows it again. The page stays at 2/3
    // because reopening does not reset it.
    OpenFromTable();
    EXPECT_FALSE(window.isVisible());
    OpenFromTable();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.pos(), CentredPosition());
    EXPECT_EQ(window.page.Caption(), QStringLiteral("2/3"));

    // The boss key's list hides it with the other side windows.
    ctx.sideWindows.Hide(SideWindowId::exchangeFrm);
    // Hiding through the side-window list also hides this window.
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ExchangeWindowTest, TheTableButtonsHoverLookComesBackOnTheSurface) {
    // Moving over the button sets Tag to "1" and shows the hover image. Moving to a bare point
    // sets Tag back to "0" and shows the normal image.
    test::MoveAt(form.Pic1, CentreOf(form.Pic1, form.ImgJadeExch));
    EXPECT_EQ(form.ImgJadeExch.Tag(), QStringLiteral("1"));
    EXPECT_EQ(ImageOf(form.ImgJadeExch.Picture()), ResourceImage(561));
    test::MoveAt(form.Pic1, QPoint(300, 250));
    EXPECT_EQ(form.ImgJadeExch.Tag(), QStringLiteral("0"));
    EXPECT_EQ(ImageOf(form.ImgJadeExch.Picture()), ResourceImage(560));
}

TEST_F(ExchangeWindowTest, HoverLooksAndTheirResetOnTheBareSurface) {
    OpenFromTable();
    struct Hover {
        QWidget* zone;
        ImageControl* shows;
        int hover;
        int normal;
    };
    // Each row gives the zone the pointer enters, the control whose look changes, and its hover
    // and normal images. Both page zones change the shared scroll strip, each with its own hover
    // image but the same normal one.
    const Hover hovers[] = {{&window.exchange, &window.exchange, 1031, 1030},
                            {&window.img_buyvip, &window.img_buyvip, 455, 454},
                            {&window.Image_close, &window.Image_close, 515, 514},
                            {&window.pageDown, &window.scroll, 1101, 1100},
                            {&window.pageUp, &window.scroll, 1102, 1100}};
    for (const Hover& h : hovers) {
        test::MoveAt(window, CentreOf(window, *h.zone));
        EXPECT_EQ(h.shows->Tag(), QStringLiteral("1")) << h.hover;
        EXPECT_EQ(ImageOf(h.shows->Picture()), ResourceImage(h.hover)) << h.hover;
        test::MoveAt(window, QPoint(260, 30));
        EXPECT_EQ(h.shows->Tag(), QStringLiteral("0")) << h.hover;
        EXPECT_EQ(ImageOf(h.shows->Picture()), ResourceImage(h.normal)) << h.hover;
    }
    // From a zone straight onto the strip's middle: the strip looks normal again.
    test::MoveAt(window, CentreOf(window, window.pageUp));
    // Moving straight from the pageUp zone to a point on the strip below its centre, without
    // passing the bare point, still returns the strip to its normal look.
    test::MoveAt(window, window.scroll.geometry().center() + QPoint(0, 20));
    EXPECT_EQ(window.scroll.Tag(), QStringLiteral("0"));
    EXPECT_EQ(ImageOf(window.scroll.Picture()), ResourceImage(1100));
}

TEST_F(ExchangeWindowTest, TheWebButtonsOpenTheExchangeAndTheOwnMemberPage) {
    OpenFromTable();
    const QPoint member = CentreOf(window, window.img_buyvip);
    // A user name made only of spaces counts as none: the press opens nothing and the button keeps
    // its normal look.
    state.seats[0].UserName = QStringLiteral("  ");
    test::MouseAt(window, QEvent::MouseButtonPress, member, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(urlOpener.Opened().isEmpty());
    EXPECT_EQ(ImageOf(window.img_buyvip.Picture()), ResourceImage(454));
    test::MouseAt(window, QEvent::MouseButtonRelease, member, Qt::LeftButton);

    state.seats[0].UserName = QStringLiteral("abc");
    // A right press also opens the page. The hover image shows until release and the normal image
    // comes back afterwards.
    test::MouseAt(window, QEvent::MouseButtonPress, member, Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(urlOpener.Opened().size(), 1);
    EXPECT_EQ(ImageOf(window.img_buyvip.Picture()), ResourceImage(455));
    test::MouseAt(window, QEvent::MouseButtonRelease, member, Qt::RightButton);
    EXPECT_EQ(ImageOf(window.img_buyvip.Picture()), ResourceImage(454));
    // m is the lowercase hex MD5 of the name bytes followed by kTestSalt. z stays empty.
    const QString m = QString::fromLatin1(
        QCryptographicHash::hash(QByteArray("abc") + kTestSalt, QCryptographicHash::Md5).toHex());
    EXPECT_EQ(urlOpener.Opened()[0].toString(QUrl::FullyEncoded),
              QLatin1String(kTestSite) + QStringLiteral("/chongzhi/member.php?l=abc&z=&m=") + m);

    // The exchange button opens the site's exchange page.
    test::ClickAt(window, CentreOf(window, window.exchange), Qt::LeftButton);
    ASSERT_EQ(urlOpener.Opened().size(), 2);
    EXPECT_EQ(urlOpener.Opened()[1].toString(),
              QLatin1String(kTestSite) + QStringLiteral("/duihuan"));

    // The goods window's exchange button opens the same page.
    app.goods.ImageExchange_Click();
    ASSERT_EQ(urlOpener.Opened().size(), 3);
    EXPECT_EQ(urlOpener.Opened()[2], urlOpener.Opened()[1]);
}

TEST_F(ExchangeWindowTest, TheCloseButtonAndZoneHideTheWindow) {
    OpenFromTable();
    test::MoveAt(window, CentreOf(window, window.Image_close));
    // After a close click, the button's hover look is reset even though the pointer still rests on
    // it.
    test::ClickAt(window, CentreOf(window, window.Image_close), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Image_close.Tag(), QStringLiteral("0"));
    EXPECT_EQ(ImageOf(window.Image_close.Picture()), ResourceImage(514));

    OpenFromTable();
    ASSERT_TRUE(window.isVisible());
    // The close label hides the window just as the close image does.
    test::ClickAt(window, CentreOf(window, window.Label_close), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace corvana
