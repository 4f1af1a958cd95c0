// The rules window on the real window: the rules file beside the program read once as GBK text
// (missing, empty and unreadable files included), the text cut at the bottom of its area, the
// toolbar's button, the drag with any button, the close button's pictures and the leave. And
// the rules text the program ships.
#include "platform/text_codec.h"
#include "settings/rules_text.h"
#include "support/pointer.h"
#include "support/table_fixture.h"

#include <QDir>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using test::CentreOf;
using test::ImageOf;
using test::ResourceImage;

// Index into the main form's toolbar buttons; every click here goes through that button, which
// toggles the rules window.
constexpr int kToolbarButton = 7;

// Each test starts a fresh table fixture. The screen size is a constructor argument so that
// FramedRulesWindow can run the same helpers on another screen.
class RulesWindowTest : public testing::Test, public test::TableFixture {
public:
    explicit RulesWindowTest(QSize screen = test::kLargeTableScreen) : TableFixture(screen) {}

    // The rules file is looked for by name in the program folder. Tests write it before the first
    // toolbar click because the text is read only once per run.
    QString RulesPath() const { return QDir(app.paths.programDir).filePath(kRulesFileName); }
    // Overwrites any earlier contents. A failed ASSERT here leaves only this helper, so the
    // calling test still carries on.
    void WriteRules(const QByteArray& bytes) const {
        QFile file(RulesPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    void ClickToolbar() { QTest::mouseClick(&form.AnNiu[kToolbarButton], Qt::LeftButton); }
    // Stays null until the first toolbar click creates the window. Later clicks show or hide that
    // same object.
    RuleForm* Window() { return app.rules.WindowIfCreated(); }
};

// Horizontally the window is centred on the main frame, and vertically it sits one pixel lower
// than centred. With a 1000×800 frame at the origin, it lands at ((1000-344)/2, (800-536)/2+1) =
// (328, 133).
TEST_F(RulesWindowTest, OpensOnePixelBelowTheCentreAndTheSecondClickHidesIt) {
    EXPECT_EQ(Window(), nullptr);
    ClickToolbar();
    RuleForm* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->size(), QSize(344, 536));
    const QRect main = form.frameGeometry();
    EXPECT_EQ(window->pos(), QPoint((main.width() - 344) / 2 + main.left(),
                                    (main.height() - 536) / 2 + main.top() + 1));
    // The second click only hides the window: the pointer stays the same.
    ClickToolbar();
    EXPECT_EQ(Window(), window);
    EXPECT_FALSE(window->isVisible());
}

// With the main frame 200 pixels above the screen, the centring formula would put the window's top
// off screen. It is pulled down to one pixel below the available top, so its close button stays
// reachable.
TEST_F(RulesWindowTest, AMainWindowAboveItsScreenLeavesTheTopAndTheCloseMarkOnTheScreen) {
    form.move(0, -200);
    ClickToolbar();
    RuleForm* window = Window();
    ASSERT_NE(window, nullptr);
    const QRect screen = form.screen()->availableGeometry();
    EXPECT_EQ(window->y(), screen.top() + 1);
    EXPECT_TRUE(screen.contains(window->mapToGlobal(window->close.geometry().topLeft())));
}

// A case with no bytes and folder unset has no file at all. One with no bytes and folder set puts
// a directory at the rules path, so opening it as a file fails.
struct FileCase {
    const char* label;
    std::optional<QByteArray> bytes; // nothing: no file; a folder stands in its place when
    bool folder;                     // folder is set (a file that cannot be read)
    const char* shown;
};

class RulesFile : public RulesWindowTest, public testing::WithParamInterface<FileCase> {};

// The file or folder must exist before the click, because the click is what reads it.
TEST_P(RulesFile, TheTextShowsWhatTheFileHolds) {
    const FileCase& c = GetParam();
    if (c.bytes) {
        WriteRules(*c.bytes);
    }
    if (c.folder) {
        ASSERT_TRUE(QDir().mkpath(RulesPath()));
    }
    ClickToolbar();
    ASSERT_NE(Window(), nullptr);
    // Plain text format keeps markup such as <b> visible as written rather than rendered.
    EXPECT_EQ(Window()->LblInfo.Caption(), QString::fromUtf8(c.shown));
    EXPECT_EQ(Window()->LblInfo.textFormat(), Qt::PlainText);
}

// The GBK case mixes CRLF, LF and a lone CR. Each one comes out as a single \n in the caption.
INSTANTIATE_TEST_SUITE_P(
    Cases, RulesFile,
    testing::Values(FileCase{"Missing", std::nullopt, false, ""},
                    FileCase{"Empty", QByteArray(), false, ""},
                    FileCase{"Unreadable", std::nullopt, true, ""},
                    FileCase{"GbkWithEveryLineBreak",
                             ToGbk(u"牌点：5为5分\r\n10和K各10分\n<b>不是标记</b>\r末行"), false,
                             "牌点：5为5分\n10和K各10分\n<b>不是标记</b>\n末行"}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.label; });

// A file far larger than any rules text is not read at all: the window stays empty, as for a
// missing file.
TEST_F(RulesWindowTest, AHugeFileShowsNothing) {
    // The line is nine two-byte GBK characters plus CRLF, 20 bytes. Repeated 65,536 times, that
    // makes 1,310,720 bytes.
    const QByteArray line = ToGbk(u"第一条规则很长很长\r\n");
    WriteRules(line.repeated(64 * 1024)); // over a megabyte
    ClickToolbar();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->LblInfo.Caption(), QString());
}

// The second write happens after the first read. The third click shows the same window again,
// still with the text from the first read.
TEST_F(RulesWindowTest, TheFileIsReadOnceARun) {
    WriteRules(ToGbk(u"第一版"));
    ClickToolbar();
    WriteRules(ToGbk(u"第二版"));
    ClickToolbar();
    ClickToolbar();
    EXPECT_EQ(Window()->LblInfo.Caption(), QStringLiteral("第一版"));
}

// 200 lines at the 315-pixel width need more than the label's 460 pixels. That is checked through
// heightForWidth. The overflow is simply cut off, with no scroll bar anywhere in the window.
TEST_F(RulesWindowTest, ALongTextIsCutAtTheBottomOfItsAreaWithoutScrolling) {
    QString text;
    for (int line = 1; line <= 200; ++line)
        text += QStringLiteral("第%1行规则\r\n").arg(line);
    WriteRules(ToGbk(text));
    ClickToolbar();
    RuleForm& window = *Window();
    EXPECT_EQ(window.LblInfo.geometry(), QRect(16, 56, 315, 460));
    EXPECT_GT(window.LblInfo.heightForWidth(315), 460);
    EXPECT_TRUE(window.findChildren<QScrollBar*>().isEmpty());
    // The text starts at the top of its area: its first line is drawn there.
    const QImage shown = window.LblInfo.grab().toImage();
    // Any pixel darker than grey 96 in the label's top 16 rows counts as ink. Such a pixel shows
    // the first line is drawn at the top rather than the text being centred or scrolled.
    bool inkAtTop = false;
    for (int y = 0; y < 16 && !inkAtTop; ++y) {
        for (int x = 0; x < shown.width() && !inkAtTop; ++x)
            inkAtTop = qGray(shown.pixel(x, y)) < 96;
    }
    EXPECT_TRUE(inkAtTop);
}

// A drag case pairs a mouse button with where the press lands.
struct DragCase {
    const char* label;
    Qt::MouseButton button;
    bool onText; // else on the bare window
};

class RulesDrag : public RulesWindowTest, public testing::WithParamInterface<DragCase> {};

// A press, then a move of (30, 20) with the same button held, must move the window by exactly that
// offset. The release ends the drag. (100, 530) lies inside the 536-high window but below the text
// area, which ends at y 516.
TEST_P(RulesDrag, AnyButtonDragsTheWindowByItsSurfaceOrItsText) {
    const DragCase& c = GetParam();
    ClickToolbar();
    RuleForm& window = *Window();
    const QPoint before = window.pos();
    const QPoint at = c.onText ? CentreOf(window, window.LblInfo) : QPoint(100, 530);
    test::MouseAt(window, QEvent::MouseButtonPress, at, c.button, c.button);
    test::MouseAt(window, QEvent::MouseMove, at + QPoint(30, 20), Qt::NoButton, c.button);
    EXPECT_EQ(window.pos(), before + QPoint(30, 20));
    test::MouseAt(window, QEvent::MouseButtonRelease, at + QPoint(30, 20), c.button);
}

INSTANTIATE_TEST_SUITE_P(Cases, RulesDrag,
                         testing::Values(DragCase{"LeftOnText", Qt::LeftButton, true},
                                         DragCase{"RightOnText", Qt::RightButton, true},
                                         DragCase{"MiddleOnSurface", Qt::MiddleButton, false},
                                         DragCase{"RightOnSurface", Qt::RightButton, false}),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             return info.param.label;
                         });

// A press on the close button, then the same move that drags elsewhere, leaves the window where it
// was.
TEST_F(RulesWindowTest, ThePressOnTheCloseButtonDragsNothing) {
    ClickToolbar();
    RuleForm& window = *Window();
    const QPoint before = window.pos();
    const QPoint at = CentreOf(window, window.close);
    test::MouseAt(window, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    test::MouseAt(window, QEvent::MouseMove, at + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(window.pos(), before);
}

// 514 with tag "0" is the close button's normal look, and 515 with tag "1" its hover look. Once
// the pointer has crossed the button, leaving it for the text or the bare surface keeps the hover
// look. Only the click that closes the window resets it.
TEST_F(RulesWindowTest, TheCloseButtonKeepsItsHoverPictureUntilItClosesTheWindow) {
    ClickToolbar();
    RuleForm& window = *Window();
    EXPECT_EQ(ImageOf(window.close.Picture()), ResourceImage(514));
    EXPECT_EQ(window.close.Tag(), "0");
    test::MoveAt(window, CentreOf(window, window.close));
    test::MoveAt(window, CentreOf(window, window.LblInfo));
    test::MoveAt(window, {100, 530});
    EXPECT_EQ(ImageOf(window.close.Picture()), ResourceImage(515));
    EXPECT_EQ(window.close.Tag(), "1");

    test::ClickAt(window, CentreOf(window, window.close), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(ImageOf(window.close.Picture()), ResourceImage(514));
    EXPECT_EQ(window.close.Tag(), "0");
}

// Two routes hide the window: resetting the session on leaving, and the side-window list hiding it
// by id.
TEST_F(RulesWindowTest, LeavingTheTableAndAClickOnItHideTheWindow) {
    ClickToolbar();
    app.leave.ResetSession();
    EXPECT_FALSE(Window()->isVisible());
    ClickToolbar();
    ctx.sideWindows.Hide(SideWindowId::rule);
    EXPECT_FALSE(Window()->isVisible());
}

class FramedRulesWindow : public RulesWindowTest {
public:
    // Runs every rules-window helper on a 1280×1024 screen instead of the large table screen.
    FramedRulesWindow() : RulesWindowTest(QSize(1280, 1024)) {}
};

// Dragging the main form by its LbMove strip from (100, 10) to (60, 35) moves it by (-40, 25). The
// shown rules window must end at the same centred-plus-one position, worked out from the moved
// frame.
TEST_F(FramedRulesWindow, AfterTheMainWindowIsDraggedTheShownWindowFollowsIt) {
    ClickToolbar();
    RuleForm& window = *Window();
    const QPoint start = form.pos();
    // The strip's own events, at points of the strip.
    const auto mouse = [this](QEvent::Type type, QPointF at, Qt::MouseButton button,
                              Qt::MouseButtons held) {
        // The local point is in the strip's coordinates. The global point is mapped from it, so
        // the strip sees the same event a real pointer would give.
        QMouseEvent event(type, at, form.LbMove.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&form.LbMove, &event);
    };
    mouse(QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, {60, 35}, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {60, 35}, Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(form.pos(), start + QPoint(-40, 25));
    const QRect main = form.frameGeometry();
    EXPECT_EQ(window.pos(), QPoint((main.width() - 344) / 2 + main.left(),
                                   (main.height() - 536) / 2 + main.top() + 1));
}

// The file is checked as shipped. Re-encoding the decoded text must give back the same bytes, and
// no '?' may appear, so nothing failed to decode. Equal counts of "\r\n" and '\n' mean every line
// ends in CRLF, including the last.
TEST(ShippedRules, AreGbkTextWithCrLfLinesThatFitTheWindowWhole) {
    QFile file(QStringLiteral(SHIPPED_RULES_FILE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = FromGbk(bytes);
    EXPECT_EQ(ToGbk(text), bytes);
    EXPECT_FALSE(text.contains(QLatin1Char('?')));
    EXPECT_TRUE(text.contains(QStringLiteral("五十K")));
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    // An unshown, parentless window is enough to measure with. A wrapped height no larger than the
    // label's own height means the shipped rules are never cut.
    RuleForm window(nullptr);
    window.LblInfo.setCaption(ReadRulesText(QStringLiteral(SHIPPED_RULES_FILE)));
    EXPECT_LE(window.LblInfo.heightForWidth(window.LblInfo.width()), window.LblInfo.height());
}

} // namespace
} // namespace corvana
