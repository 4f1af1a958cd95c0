/*
 * Exercises the inode_pic image button. The tests cover which picture it shows for each state and
 * enabled flag, its caption defaults before and after init, and how a wide caption is narrowed.
 * They also cover the hover and selection state rules and the two ways of setting the normal
 * picture. The last test shows that clicks on the picture's white pixels pass through to the
 * parent widget, while other clicks raise MouseDown and ItemSelected.
 */
#include "controls/inode_pic.h"
#include "controls/kit/vb_units.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

QPixmap Solid(int width, int height, QColor colour) {
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// A picture whose left half is pure white (cut out) and right half red.
QPixmap HalfWhite(int width, int height) {
    QPixmap pixmap = Solid(width, height, Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(width / 2, 0, width - width / 2, height, Qt::red);
    return pixmap;
}

// Reads the centre pixel of the button's surface. A null surface gives 0, which the state table
// uses for nothing shown.
QRgb Centre(const inode_pic& button) {
    const QImage& surface = button.Surface();
    return surface.isNull() ? 0 : surface.pixel(surface.width() / 2, surface.height() / 2);
}

// True once any pixel is not fully transparent.
bool HasInk(const QImage& surface) {
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (qAlpha(surface.pixel(x, y)) != 0)
                return true;
    return false;
}

// Each test starts from a 95 x 36 button after init.
class ImageButtonTest : public testing::Test {
protected:
    ImageButtonTest() {
        button_.Move(0, 0, 95, 36);
        button_.init();
    }
    // Each picture has its own colour so Centre tells which is shown: red for normal, green for
    // hover, blue for selected and yellow for disabled.
    void GiveAllPictures() {
        button_.setMouseOriPic(Solid(10, 10, Qt::red));
        button_.setMouseInPic(Solid(10, 10, Qt::green));
        button_.setISelectPic(Solid(10, 10, Qt::blue));
        button_.setINotPic(Solid(10, 10, Qt::yellow));
    }

    QWidget panel_;
    inode_pic button_{&panel_};
};

// state is passed to setIState. A shown value of 0 means the centre pixel is fully transparent or
// the surface is null.
struct StateCase {
    int state;
    bool enabled;
    bool disabledPicture;
    QRgb shown; // 0: nothing
};

class ImageButtonStateTest : public ImageButtonTest,
                             public testing::WithParamInterface<StateCase> {};

TEST_P(ImageButtonStateTest, ShowsThePictureOfItsState) {
    GiveAllPictures();
    // An empty pixmap removes the disabled picture, so a disabled button in state 0 shows nothing.
    if (!GetParam().disabledPicture)
        button_.setINotPic(QPixmap());
    button_.setEnabled(GetParam().enabled);
    button_.setIState(quint8(GetParam().state));
    EXPECT_EQ(Centre(button_), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageButtonStateTest,
                         testing::Values(StateCase{0, true, true, qRgb(255, 0, 0)},
                                         StateCase{1, true, true, qRgb(0, 255, 0)},
                                         StateCase{2, true, true, qRgb(0, 0, 255)},
                                         StateCase{3, true, true, 0},
                                         StateCase{1, false, true, qRgb(255, 255, 0)},
                                         StateCase{2, false, true, qRgb(255, 255, 0)},
                                         StateCase{0, false, false, 0}));

// Without init the button has caption "1" and white colour, yet with no pictures it paints no ink.
TEST(ImageButtonFresh, PaintsNothingWithoutPicturesOrFontName) {
    QWidget panel;
    inode_pic button(&panel);
    button.Move(0, 0, 40, 20);
    button.Refresh();
    EXPECT_EQ(button.iCaption(), "1");
    EXPECT_EQ(button.iColor(), VbRgb(255, 255, 255));
    EXPECT_FALSE(HasInk(button.Surface()));
}

// Only the normal picture is set; in state 1 its red must not appear. The caption is still drawn,
// and the corner stays transparent.
TEST_F(ImageButtonTest, HoverWithoutHoverPictureShowsOnlyTheCaption) {
    button_.setMouseOriPic(Solid(10, 10, Qt::red));
    button_.setICaption("报名");
    button_.setIState(1);
    const QImage& surface = button_.Surface();
    bool red = false;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            red |= surface.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_FALSE(red);
    EXPECT_TRUE(HasInk(surface));
    EXPECT_EQ(qAlpha(surface.pixel(0, 0)), 0);
}

// The columns of the surface that carry ink: the first and the last, or -1 when none do.
std::pair<int, int> InkColumns(const QImage& surface) {
    int first = -1;
    int last = -1;
    for (int x = 0; x < surface.width(); ++x) {
        for (int y = 0; y < surface.height(); ++y) {
            if (qAlpha(surface.pixel(x, y)) == 0)
                continue;
            first = first < 0 ? x : first;
            last = x;
            break;
        }
    }
    return {first, last};
}

// A caption wider than the button is narrowed to fit whole between its edges, still centred;
// one that fits keeps its letters as they are.
TEST_F(ImageButtonTest, ACaptionTooWideForTheButtonIsNarrowedToFitWhole) {
    button_.setIFontSize(12);
    button_.setICaption(QStringLiteral(" 点击查看详细"));
    const auto [first, last] = InkColumns(button_.Surface());
    EXPECT_GE(first, 3) << "clear of the rim";
    EXPECT_LE(last, button_.width() - 4) << "clear of the rim";
    EXPECT_GT(last - first, button_.width() * 3 / 4) << "narrowed, not shrunk to a speck";

    button_.setICaption(QStringLiteral("报名"));
    const auto [shortFirst, shortLast] = InkColumns(button_.Surface());
    const int glyphs =
        QFontMetrics(QFont(QStringLiteral("宋体"), 12)).horizontalAdvance(QStringLiteral("报名"));
    EXPECT_GE(shortLast - shortFirst + 1, glyphs - 4);
    EXPECT_NEAR((shortFirst + shortLast) / 2.0, button_.width() / 2.0, 2.0);
}

// A second button that skips the fixture's init. The darkest fully opaque pixel, starting from
// white, must end at pure black. init also sets the font and size 10.
TEST_F(ImageButtonTest, CaptionAfterInitIsBlack) {
    QWidget panel;
    inode_pic button(&panel); // starts with the white caption colour
    button.Move(0, 0, 60, 30);
    button.init();
    button.setICaption("88");
    QColor darkest(Qt::white);
    const QImage& surface = button.Surface();
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (qAlpha(surface.pixel(x, y)) == 255 &&
                qGray(surface.pixel(x, y)) < darkest.lightness())
                darkest = surface.pixelColor(x, y);
    EXPECT_EQ(darkest, QColor(Qt::black));
    EXPECT_EQ(button.iFont(), "宋体");
    EXPECT_EQ(button.iFontSize(), 10);
}

// MouseOut from state 0 leaves 0, and MouseIn and MouseOut swap between 1 and 0. Once selected,
// hovering leaves state 2. A second SelectItem emits ItemSelected again, and a disabled button
// emits nothing.
TEST_F(ImageButtonTest, HoverAndSelectionRules) {
    GiveAllPictures();
    QSignalSpy selected(&button_, &inode_pic::ItemSelected);
    button_.MouseOut();
    EXPECT_EQ(button_.iState(), 0);
    button_.MouseIn();
    EXPECT_EQ(button_.iState(), 1);
    button_.MouseOut();
    EXPECT_EQ(button_.iState(), 0);
    button_.SelectItem();
    button_.MouseIn();
    button_.MouseOut();
    EXPECT_EQ(button_.iState(), 2);
    button_.SelectItem(); // already selected: raised again
    EXPECT_EQ(selected.count(), 2);
    button_.setEnabled(false);
    button_.SelectItem();
    EXPECT_EQ(selected.count(), 2);
}

// setMouseOriPic squeezes a 40 x 40 picture into the 25 x 33 button, so its last pixel is red.
// setMouseOriPicAndSize resizes the button to 40 x 40.
TEST_F(ImageButtonTest, NormalPictureValueFormSqueezesAndReferenceFormResizes) {
    button_.Move(0, 0, 25, 33);
    button_.setIState(1);
    button_.setMouseOriPic(Solid(40, 40, Qt::red));
    EXPECT_EQ(button_.size(), QSize(25, 33));
    EXPECT_EQ(button_.Surface().pixel(24, 32), qRgb(255, 0, 0)); // shown whatever the state
    button_.setMouseOriPicAndSize(Solid(40, 40, Qt::red));
    EXPECT_EQ(button_.size(), QSize(40, 40));
    EXPECT_EQ(button_.Surface().pixel(39, 39), qRgb(255, 0, 0));
}

// Records presses that reach the panel itself.
class Panel : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

// The button spans panel 20 to 60 by 20 to 40. Panel point 25, 30 is local 5, 10 on the white half
// and goes to the panel. Panel point 50, 30 is local 30, 10 on the red half, where it raises
// MouseDown with button 1 and selects the item.
TEST(ImageButtonShape, ClicksOnWhitePixelsReachTheParent) {
    Panel panel;
    panel.resize(200, 100);
    inode_pic button(&panel);
    button.Move(20, 20, 40, 20);
    button.init();
    button.setMouseOriPic(HalfWhite(40, 20));
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy downs(&button, &inode_pic::MouseDown);
    QSignalSpy selected(&button, &inode_pic::ItemSelected);

    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(25, 30)); // white half
    EXPECT_EQ(panel.presses, 1);
    EXPECT_EQ(downs.count(), 0);

    QTest::mouseClick(panel.windowHandle(), Qt::LeftButton, {}, QPoint(50, 30)); // red half
    EXPECT_EQ(panel.presses, 1);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs.at(0).at(0).value<qint16>(), 1);
    EXPECT_DOUBLE_EQ(downs.at(0).at(2).toDouble(), 30);
    EXPECT_EQ(selected.count(), 1);
    // The white half is also left transparent on the surface.
    EXPECT_EQ(qAlpha(button.Surface().pixel(5, 5)), 0); // white is not drawn either
}

} // namespace
} // namespace corvana
