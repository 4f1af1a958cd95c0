// The goods window on the real form of the assembled client: which stacks each page shows, the
// selection and its detail area, the page buttons, the goods button on the table, the close
// button, the hover looks and the drag.
#include "shop/goods_picture.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "support/table_server/goods_pictures.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CentreOf;
using test::ImageOf;
using test::ResourceImage;

// One catalogue row for the fixture: its name, description, exchange value and whether a picture
// is loaded for it.
struct Goods {
    const char* name;
    const char* des;
    qint16 exchange;
    bool picture;
};
// Catalogue entries 1 to 3; entry 3 has no picture.
constexpr Goods kCatalogue[] = {{"鲜花", "送给牌友的鲜花", 1, true},
                                {"金币", "可以兑换奖品", 0, true},
                                {"门票", "比赛门票", 1, false}};

// The text a tooltip shows: Qt renders a tooltip that looks like markup as markup.
QString ShownTooltip(const QWidget& widget) {
    // Comparing the rendered text means a tooltip that carries a name escaped as markup still
    // reads as the raw name.
    const QString tip = widget.toolTip();
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument shown;
    shown.setHtml(tip);
    return shown.toPlainText();
}

// Builds the large table screen and appends catalogue entries with PIds 100 to 102. The tests read
// them back at GoodsInfo[1] to [3], the 1-based CatIndex that OwnStacks gives. Only entries 1 and
// 2 get a picture, read from the test server's GIF for that index, with HasPic set.
class GoodsWindowTest : public testing::Test, public test::TableFixture {
public:
    GoodsWindowTest() : TableFixture(test::kLargeTableScreen) {
        for (int i = 0; i < 3; ++i) {
            GoodsEntry entry;
            entry.PId = 100 + i;
            entry.na = QString::fromUtf8(kCatalogue[i].name);
            entry.des = QString::fromUtf8(kCatalogue[i].des);
            entry.exchange = kCatalogue[i].exchange;
            if (kCatalogue[i].picture) {
                entry.Pic = ReadGoodsPicture(test::GoodsPictureGif(i));
                entry.HasPic = true;
            }
            state.goods.GoodsInfo.push_back(entry);
        }
    }

    // n stacks; stack s (1-based) holds s pieces of catalogue entry ((s - 1) mod 3) + 1.
    void OwnStacks(int n) {
        // Example: OwnStacks(9) gives counts 1 to 9 over entries 1, 2, 3, 1, 2, 3, 1, 2, 3, so
        // stack 9 holds 9 pieces of entry 3 with Id 102. OwnStacks(0) leaves no stacks.
        state.goods.MyGoodsStacks.clear();
        for (int s = 1; s <= n; ++s)
            state.goods.MyGoodsStacks.push_back(
                {.Id = 100 + (s - 1) % 3, .Count = s, .CatIndex = qint16((s - 1) % 3 + 1)});
    }

    // The counts of the cells 1 to 8 that are shown; "" for a hidden cell.
    QStringList ShownCounts() const {
        QStringList counts;
        // Only the page's cells are read. Each cell's picture and its count must be shown or
        // hidden together, or the check fails for that cell.
        for (int cell = 1; cell <= FrmGoods::kCellsPerPage; ++cell) {
            const bool shown = !window.iPic1[cell].isHidden();
            EXPECT_EQ(shown, !window.LblNum[cell].isHidden()) << "cell " << cell;
            counts << (shown ? window.LblNum[cell].Caption() : QString());
        }
        return counts;
    }

    QColor DescriptionColour() const {
        // Reads the colour of the first fragment of text actually written, which can differ from
        // the box's current text colour for new input.
        const QTextBlock block = window.RTBGoodsDes.document()->firstBlock();
        return block.begin().fragment().charFormat().foreground().color();
    }

    GoodsWindow& goods = app.goods;
    FrmGoods& window = goods.Window();
};

// Eight stacks make a page. A page past the last falls back to the last, and one at or below 0
// falls back to the first. For example, 10 stacks asked at page 3 give 2 pages and show stacks 9
// and 10 on page 2. The window's tag keeps the shown page, not the asked one. The page label and
// both page buttons show whenever there are stacks.
TEST_F(GoodsWindowTest, EachPageShowsItsEightStacksAndItsLabel) {
    const struct {
        int stacks;
        int asked;
        const char* label; // also the page the window's tag keeps
        QStringList counts;
    } cases[] = {
        {9, 1, "1/2", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {9, 2, "2/2", {"9", "", "", "", "", "", "", ""}},
        {8, 1, "1/1", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {8, 2, "1/1", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {16, 1, "1/2", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {16, 2, "2/2", {"9", "10", "11", "12", "13", "14", "15", "16"}},
        {10, 3, "2/2", {"9", "10", "", "", "", "", "", ""}},
        {3, 0, "1/1", {"1", "2", "3", "", "", "", "", ""}},
        {3, -5, "1/1", {"1", "2", "3", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stacks << " stacks, page " << c.asked);
        OwnStacks(c.stacks);
        goods.ShowGoodsPage(static_cast<qint16>(c.asked));
        EXPECT_EQ(window.LblshowPage.Caption(), QString::fromLatin1(c.label));
        EXPECT_EQ(window.Tag(), QString::fromLatin1(c.label).section(u'/', 0, 0));
        EXPECT_FALSE(window.LblshowPage.isHidden());
        EXPECT_FALSE(window.ImgPage[FrmGoods::kPrevious].isHidden());
        EXPECT_FALSE(window.ImgPage[FrmGoods::kNext].isHidden());
        EXPECT_EQ(ShownCounts(), c.counts);
        // Cells beyond the eight a page shows, up to kCells, stay hidden on every page.
        for (int cell = 9; cell <= FrmGoods::kCells; ++cell)
            EXPECT_TRUE(window.iPic1[cell].isHidden()) << "cell " << cell;
    }
}

// Each filled cell's tag is its position on the page, its tooltip is the entry's name, and its
// picture is the entry's picture or none; entry 3 has none. An unfilled cell has an empty tag.
TEST_F(GoodsWindowTest, CellsCarryTheirGoodsPictureNameAndIndex) {
    OwnStacks(3);
    goods.ShowGoodsPage(1);
    for (int cell = 1; cell <= 3; ++cell) {
        SCOPED_TRACE(cell);
        // With three stacks, stack c holds entry c, so GoodsInfo[cell] is that cell's entry.
        const GoodsEntry& entry = state.goods.GoodsInfo[static_cast<size_t>(cell)];
        EXPECT_EQ(window.iPic1[cell].Tag(), QString::number(cell));
        EXPECT_EQ(ShownTooltip(window.iPic1[cell]), entry.na);
        EXPECT_EQ(window.iPic1[cell].Picture().isNull(), !entry.HasPic);
        if (entry.HasPic) {
            EXPECT_EQ(ImageOf(window.iPic1[cell].Picture()),
                      ImageOf(QPixmap::fromImage(entry.Pic)));
        }
    }
    EXPECT_EQ(window.iPic1[4].Tag(), QString());
}

// Page 2 of nine stacks is shown first so the window has something to clear, and its tag is 2 when
// the stacks vanish.
TEST_F(GoodsWindowTest, WithoutStacksOnlyTheBackgroundAndCloseButtonShow) {
    OwnStacks(9);
    goods.ShowGoodsPage(2);
    OwnStacks(0);
    goods.ShowGoodsPage(1);
    EXPECT_EQ(ShownCounts(), QStringList(8, QString()));
    EXPECT_TRUE(window.LblshowPage.isHidden());
    EXPECT_EQ(window.LblshowPage.Caption(), QString());
    EXPECT_TRUE(window.ImgPage[FrmGoods::kPrevious].isHidden());
    EXPECT_TRUE(window.ImgPage[FrmGoods::kNext].isHidden());
    EXPECT_TRUE(window.ImgSelected.isHidden());
    EXPECT_TRUE(window.ImageExchange.isHidden());
    // Cell 0 and count 0 form the detail area, holding the selected goods' picture, name and
    // catalogue index.
    EXPECT_TRUE(window.iPic1[0].isHidden());
    EXPECT_EQ(window.RTBGoodsDes.toPlainText(), QString());
    EXPECT_EQ(window.LblNum[0].Caption(), QString());
    EXPECT_EQ(window.LblNum[0].Tag(), QString());
    EXPECT_FALSE(window.ImgClose.isHidden());
    // The page asked last is kept for when stacks come back.
    EXPECT_EQ(window.Tag(), QStringLiteral("2"));
}

// Catalogue texts are the lobby's files, not markup for the window to render.
TEST_F(GoodsWindowTest, CatalogueMarkupShowsAsItWasWritten) {
    OwnStacks(1);
    GoodsEntry& entry = state.goods.GoodsInfo[1];
    entry.na = QStringLiteral("<b>戒指</b>");
    entry.des = QStringLiteral("<img src=\"x\"><i>纪念</i>");
    goods.ShowGoodsPage(1);
    EXPECT_EQ(window.LblNum[0].Caption(), entry.na);
    EXPECT_EQ(window.LblNum[0].textFormat(), Qt::PlainText);
    EXPECT_EQ(window.RTBGoodsDes.toPlainText(), entry.des);
    EXPECT_EQ(ShownTooltip(window.iPic1[1]), entry.na);
}

// Redrawing the page selects cell 1, here entry 1. The detail area takes its name, its index as
// tag, its description and its picture, and the exchange button shows because entry 1 has exchange
// 1. The description's text is coloured (254, 255, 255) while the box's own colour stays (128, 64,
// 0). The frame sits at (27, 46), 5 left of and above cell 1 at (32, 51).
TEST_F(GoodsWindowTest, ARedrawSelectsTheFirstCellIntoTheDetailArea) {
    OwnStacks(9);
    goods.ShowGoodsPage(1);
    const GoodsEntry& first = state.goods.GoodsInfo[1];
    EXPECT_EQ(window.LblNum[0].Caption(), first.na);
    EXPECT_EQ(window.LblNum[0].Tag(), QStringLiteral("1"));
    EXPECT_EQ(window.RTBGoodsDes.toPlainText(), first.des);
    EXPECT_EQ(DescriptionColour(), QColor(254, 255, 255));
    EXPECT_EQ(window.RTBGoodsDes.textColor(), QColor(128, 64, 0));
    EXPECT_FALSE(window.iPic1[0].isHidden());
    EXPECT_EQ(ImageOf(window.iPic1[0].Picture()), ImageOf(QPixmap::fromImage(first.Pic)));
    EXPECT_FALSE(window.ImageExchange.isHidden());
    EXPECT_FALSE(window.ImgSelected.isHidden());
    EXPECT_EQ(window.ImgSelected.pos(), QPoint(27, 46));
}

// Entry 2 has exchange 0, so the exchange button hides. Clicking cell 3's count selects just as
// its picture does, and the detail picture stays shown though empty for entry 3. The frame steps
// 62 to the right per column and 72 down per row: (27, 46), (89, 46), (151, 46), then (89, 118)
// for cell 6.
TEST_F(GoodsWindowTest, AClickSelectsItsGoodsAndAnotherStackOfItMovesOnlyTheFrame) {
    OwnStacks(9);
    goods.ShowGoodsPage(1);
    // Cell 2: entry 2, which cannot be exchanged.
    QTest::mouseClick(&window.iPic1[2], Qt::LeftButton);
    EXPECT_EQ(window.LblNum[0].Caption(), state.goods.GoodsInfo[2].na);
    EXPECT_EQ(window.RTBGoodsDes.toPlainText(), state.goods.GoodsInfo[2].des);
    EXPECT_TRUE(window.ImageExchange.isHidden());
    EXPECT_EQ(window.ImgSelected.pos(), QPoint(89, 46));
    // Cell 3's count: entry 3, no picture.
    QTest::mouseClick(&window.LblNum[3], Qt::LeftButton);
    EXPECT_EQ(window.LblNum[0].Caption(), state.goods.GoodsInfo[3].na);
    EXPECT_TRUE(window.iPic1[0].Picture().isNull());
    EXPECT_FALSE(window.iPic1[0].isHidden());
    EXPECT_FALSE(window.ImageExchange.isHidden());
    EXPECT_EQ(window.ImgSelected.pos(), QPoint(151, 46));
    // Cell 6 holds entry 3 again: the detail area keeps what a reader may have scrolled to.
    window.RTBGoodsDes.setPlainText(QStringLiteral("scrolled"));
    QTest::mouseClick(&window.iPic1[6], Qt::LeftButton);
    EXPECT_EQ(window.RTBGoodsDes.toPlainText(), QStringLiteral("scrolled"));
    EXPECT_EQ(window.ImgSelected.pos(), QPoint(89, 118));
}

// Page 2 of nine stacks fills only cell 1, with stack 9 of entry 3, which the redraw selects.
// Clicking the empty cell 2 or index 0 changes nothing: the detail tag stays 3 and the frame stays
// at cell 1.
TEST_F(GoodsWindowTest, AnEmptyCellSelectsNothing) {
    OwnStacks(9);
    goods.ShowGoodsPage(2);
    goods.iPic1_Click(2);
    goods.iPic1_Click(0);
    EXPECT_EQ(window.LblNum[0].Tag(), QStringLiteral("3"));
    EXPECT_EQ(window.ImgSelected.pos(), QPoint(27, 46));
}

// Previous on page 1 and next on page 2 leave the page as it is; the second next shows stack 9 in
// the first cell.
TEST_F(GoodsWindowTest, PageButtonsStopAtTheFirstAndLastPage) {
    OwnStacks(9);
    goods.ShowGoodsPage(1);
    const auto click = [&](int index) {
        QTest::mouseClick(&window.ImgPage[index], Qt::LeftButton);
        return window.LblshowPage.Caption();
    };
    EXPECT_EQ(click(FrmGoods::kPrevious), QStringLiteral("1/2"));
    EXPECT_EQ(click(FrmGoods::kNext), QStringLiteral("2/2"));
    EXPECT_EQ(click(FrmGoods::kNext), QStringLiteral("2/2"));
    EXPECT_EQ(ShownCounts().first(), QStringLiteral("9"));
    EXPECT_EQ(click(FrmGoods::kPrevious), QStringLiteral("1/2"));
}

// The window opens on the page its tag kept, 2, clamped to the one page that three stacks now
// give. It opens frameless, on top and at 435 by 310, and counts as shown among the table's side
// windows. The goods button toggles it and the close button hides it.
TEST_F(GoodsWindowTest, TheGoodsButtonOpensTheLastPageAndClosesTheWindow) {
    OwnStacks(10);
    goods.ShowGoodsPage(2);
    OwnStacks(3); // page 2 is gone by the time the window opens
    EXPECT_FALSE(window.isVisible());
    QTest::mouseClick(&form.Bank, Qt::LeftButton);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(app.table.sideWindows.IsShown(SideWindowId::FrmGoods));
    EXPECT_EQ(window.LblshowPage.Caption(), QStringLiteral("1/1"));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window.size(), QSize(435, 310));
    QTest::mouseClick(&form.Bank, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    QTest::mouseClick(&form.Bank, Qt::LeftButton);
    QTest::mouseClick(&window.ImgClose, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

// The first opening centres the window over the table, raised where it would cover the action
// buttons: the player may open it on his own turn.
TEST(GoodsWindowPlace, TheFirstOpeningLeavesTheActionButtonsInSight) {
    // Checked for two table screens and an 800 by 600 one, with the form moved off the origin so
    // the window's place must follow the form.
    for (const QSize screen : {test::kLargeTableScreen, test::kSmallTableScreen, QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        test::TableFixture table(screen);
        table.form.move(40, 30);
        QTest::mouseClick(&table.form.Bank, Qt::LeftButton);
        const FrmGoods& window = table.app.goods.Window();
        ASSERT_TRUE(window.isVisible());
        const QRect frame = window.frameGeometry();
        for (int i = 0; i < 6; ++i) {
            QRect button = table.form.Operation[i].geometry();
            // Button geometry is relative to the table surface Pic1. Mapping its corner to global
            // coordinates puts it in the same screen coordinates as the window frame.
            button.moveTopLeft(table.form.Pic1.mapToGlobal(button.topLeft()));
            EXPECT_FALSE(frame.intersects(button)) << "button " << i;
            if (i == 0) {
                // QRect::bottom is the last row inside the rectangle, so bottom + 1 equal to the
                // top means the window ends exactly where button 0 begins.
                EXPECT_EQ(frame.bottom() + 1, button.top()) << "just above the play button";
            }
        }
        EXPECT_EQ(frame.center().x(), table.form.frameGeometry().center().x());
    }
}

// Hovering the goods button sets BankHover and picture 458; moving over the table surface clears
// the flag and restores 459.
TEST_F(GoodsWindowTest, TheGoodsButtonShowsItsHoverLookUntilTheTableSurfaceResetsIt) {
    test::MoveAt(form.Bank, QPoint(5, 5));
    EXPECT_TRUE(state.table.BankHover);
    EXPECT_EQ(ImageOf(form.Bank.Picture()), ResourceImage(458));
    test::MoveAt(form.Pic1, QPoint(300, 250));
    EXPECT_FALSE(state.table.BankHover);
    EXPECT_EQ(ImageOf(form.Bank.Picture()), ResourceImage(459));
}

TEST_F(GoodsWindowTest, ButtonsShowTheirHoverLookUntilThePointerMovesOverTheWindow) {
    OwnStacks(9);
    QTest::mouseClick(&form.Bank, Qt::LeftButton);
    // Each move lands on a button, so each checked button is left in its hover look: tag 1 and the
    // higher picture number, while the normal look has tag 0 and the number one lower. The
    // exchange button is checked by tag only.
    test::MoveAt(window, CentreOf(window, window.ImgClose));
    test::MoveAt(window, CentreOf(window, window.ImgPage[FrmGoods::kPrevious]));
    test::MoveAt(window, CentreOf(window, window.ImgPage[FrmGoods::kNext]));
    test::MoveAt(window, CentreOf(window, window.ImageExchange));
    EXPECT_EQ(ImageOf(window.ImgClose.Picture()), ResourceImage(1120));
    EXPECT_EQ(ImageOf(window.ImgPage[0].Picture()), ResourceImage(641));
    EXPECT_EQ(ImageOf(window.ImgPage[1].Picture()), ResourceImage(643));
    for (const ImageControl* button :
         {&window.ImgClose, &window.ImgPage[0], &window.ImgPage[1], &window.ImageExchange})
        EXPECT_EQ(button->Tag(), QStringLiteral("1"));

    // (10, 150) is bare window surface; moving there resets all four buttons.
    test::MoveAt(window, QPoint(10, 150));
    EXPECT_EQ(ImageOf(window.ImgClose.Picture()), ResourceImage(1119));
    EXPECT_EQ(ImageOf(window.ImgPage[0].Picture()), ResourceImage(640));
    EXPECT_EQ(ImageOf(window.ImgPage[1].Picture()), ResourceImage(642));
    for (const ImageControl* button :
         {&window.ImgClose, &window.ImgPage[0], &window.ImgPage[1], &window.ImageExchange})
        EXPECT_EQ(button->Tag(), QStringLiteral("0"));

    // The exchange click resets its own look as well; the exchange page is a later addition.
    test::MoveAt(window, CentreOf(window, window.ImageExchange));
    // The tag falls back to 0 while the pointer is still over the button.
    QTest::mouseClick(&window.ImageExchange, Qt::LeftButton);
    EXPECT_EQ(window.ImageExchange.Tag(), QStringLiteral("0"));
    // The close button comes back normal the next time the window opens.
    test::MoveAt(window, CentreOf(window, window.ImgClose));
    QTest::mouseClick(&window.ImgClose, Qt::LeftButton);
    EXPECT_EQ(window.ImgClose.Tag(), QStringLiteral("0"));
    EXPECT_EQ(ImageOf(window.ImgClose.Picture()), ResourceImage(1119));
}

// Each grab presses, moves by (30, 20) with the left button held, and releases. The window must
// move by the same amount from where it was, so the second grab starts from the first one's
// result.
TEST_F(GoodsWindowTest, TheWindowIsDraggedByAnyPointOfItsSurfaceAndItsDetailArea) {
    QTest::mouseClick(&form.Bank, Qt::LeftButton);
    for (const QPoint grab : {QPoint(10, 150), QPoint(350, 40)}) {
        SCOPED_TRACE(testing::Message() << grab.x() << "," << grab.y());
        const QPoint before = window.pos();
        test::MouseAt(window, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        test::MouseAt(window, QEvent::MouseMove, grab + QPoint(30, 20), Qt::NoButton,
                      Qt::LeftButton);
        test::MouseAt(window, QEvent::MouseButtonRelease, grab + QPoint(30, 20), Qt::LeftButton);
        EXPECT_EQ(window.pos(), before + QPoint(30, 20));
    }
}

// Positions are in window coordinates. Sizes are checked for cell 1, count 1, the detail name and
// the text only, and only the detail name is bold.
TEST_F(GoodsWindowTest, EveryPartSitsWhereTheWindowsDesignPutsIt) {
    const struct {
        const char* name;
        const QWidget* part;
        QPoint at;
    } places[] = {
        {"cell 1", &window.iPic1[1], {32, 51}},    {"cell 4", &window.iPic1[4], {217, 51}},
        {"cell 5", &window.iPic1[5], {32, 123}},   {"cell 8", &window.iPic1[8], {217, 123}},
        {"count 1", &window.LblNum[1], {32, 99}},  {"count 8", &window.LblNum[8], {217, 171}},
        {"detail", &window.iPic1[0], {334, 63}},   {"name", &window.LblNum[0], {293, 42}},
        {"text", &window.RTBGoodsDes, {296, 112}}, {"exchange", &window.ImageExchange, {368, 244}},
        {"close", &window.ImgClose, {410, 9}},     {"previous", &window.ImgPage[0], {72, 274}},
        {"next", &window.ImgPage[1], {176, 274}},  {"page", &window.LblshowPage, {135, 274}},
    };
    for (const auto& place : places)
        EXPECT_EQ(place.part->pos(), place.at) << place.name;
    EXPECT_EQ(window.iPic1[1].size(), QSize(48, 48));
    EXPECT_EQ(window.LblNum[1].size(), QSize(49, 14));
    EXPECT_EQ(window.LblNum[0].size(), QSize(130, 24));
    EXPECT_EQ(window.RTBGoodsDes.size(), QSize(121, 133));
    EXPECT_TRUE(window.LblNum[0].font().bold());
    EXPECT_FALSE(window.LblNum[1].font().bold());
}

} // namespace
} // namespace corvana
