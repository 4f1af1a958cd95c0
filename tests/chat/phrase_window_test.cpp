/*
 * Tests the stock-phrase window huifu as the assembled table shows it. The speech button creates
 * the window on first use, then shows or hides that same window. Each opening hides the talk and
 * emoticon windows and starts on list 2. Two picture tabs switch between the lists, and a close
 * label or the table's side-window control hides it. The lists come from the PhraseBook the chat
 * already holds, not from a fresh reading of the file.
 */
#include "chat/forms/frm_biaoqing.h"
#include "chat/forms/huifu_art.h"
#include "chat/phrase_table.h"
#include "records/forms/text_contrast.h"
#include "table/side_windows.h"
#include "table/table_pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

// List 1 has two lines and list 2 has three, so the tests can tell which list is filled.
const QStringList kPhraseFile{"[Phrase1]", "num=2",    "1=大家好", "2=合作愉快", "[Phrase2]",
                              "num=3",     "1=快点吧", "2=好牌",   "3=加油"};

class PhraseWindowTest : public testing::Test, protected PhraseTable {
protected:
    PhraseWindowTest() { WritePhraseFile(kPhraseFile); }

    // Which list shows and which pictures the two tabs show.
    void ExpectTabs(int shownList) const {
        const huifu& window = *Window();
        EXPECT_EQ(window.List1.isHidden(), shownList != 1);
        EXPECT_EQ(window.List2.isHidden(), shownList != 2);
        EXPECT_EQ(ImageOf(window.Picture1.Picture()), ResourceImage(shownList == 2 ? 847 : 846));
        EXPECT_EQ(ImageOf(window.Picture2.Picture()), ResourceImage(shownList == 1 ? 849 : 848));
    }
};

// Opening hides the talk window and the emoticon picker, and keeps the phrase window above other
// windows. Closing and reopening returns it to list 2 even if list 1 was shown when it was hidden.
TEST_F(PhraseWindowTest, SpeechButtonOpensTheWindowOnList2AndClosesIt) {
    Talk& talk = table.app.talk;
    frmBiaoqing& picker = table.app.emoticons.Picker();
    EXPECT_EQ(Window(), nullptr) << "created on first use";

    talk.show();
    picker.show();
    ClickSpeechButton();
    huifu* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(talk.isVisible());
    EXPECT_FALSE(picker.isVisible());
    ExpectTabs(2);
    EXPECT_EQ(window->List1.count(), 2);
    EXPECT_EQ(window->List2.item(2)->text(), QStringLiteral("加油"));

    QTest::mouseClick(&window->Picture2, Qt::LeftButton);
    ExpectTabs(1);
    ClickSpeechButton();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(Window(), window) << "hidden, not destroyed";
    ClickSpeechButton();
    EXPECT_TRUE(window->isVisible());
    ExpectTabs(2);
}

TEST_F(PhraseWindowTest, TabsSwitchTheListsAndAClickOnTheShownTabChangesNothing) {
    ClickSpeechButton();
    huifu& window = *Window();
    struct Step {
        ImageControl* tab;
        int shownAfter;
    };
    // Picture1 shows list 2 and Picture2 shows list 1. A repeated click on the tab that is already
    // active leaves the lists and pictures as they were.
    const Step steps[] = {{&window.Picture1, 2},
                          {&window.Picture2, 1},
                          {&window.Picture2, 1},
                          {&window.Picture1, 2},
                          {&window.Picture2, 1}};
    for (const Step& step : steps) {
        QTest::mouseClick(step.tab, Qt::LeftButton);
        ExpectTabs(step.shownAfter);
    }
}

// Label1 acts as a close button with a pointing-hand cursor. Hiding by SideWindowId also hides the
// open window.
TEST_F(PhraseWindowTest, CloseLabelHidesTheWindowAndTheTablePutsItAway) {
    ClickSpeechButton();
    huifu& window = *Window();
    EXPECT_EQ(window.Label1.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(&window.Label1, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());

    ClickSpeechButton();
    ASSERT_TRUE(window.isVisible());
    table.ctx.sideWindows.Hide(SideWindowId::huifu);
    EXPECT_FALSE(window.isVisible());
}

// The first hover sets the tag to "1" and loads the hover picture. While the tag stays "1", later
// hovers load nothing, so another picture set in the meantime stays.
TEST_F(PhraseWindowTest, SpeechButtonTakesItsHoverPictureOncePerHover) {
    ImageControl& button = table.form.imgword2;
    const auto moveOver = [&button] {
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), button.mapToGlobal(QPointF(4, 4)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&button, &move);
    };
    moveOver();
    EXPECT_EQ(button.Tag(), "1");
    EXPECT_EQ(ImageOf(button.Picture()), ResourceImage(666));

    // Until the strip resets the tag, the picture is not loaded again.
    LoadGifPicture(button, 664);
    moveOver();
    EXPECT_EQ(ImageOf(button.Picture()), ResourceImage(664));

    // The tag is reset by hand here. With the button disabled, the move handler changes neither
    // the tag nor the picture.
    button.setTag(QStringLiteral("0"));
    button.setEnabled(false);
    table.app.phraseWindow.imgword2_MouseMove();
    EXPECT_EQ(button.Tag(), "0") << "a disabled button keeps its look";
    EXPECT_EQ(ImageOf(button.Picture()), ResourceImage(664));
}

// Both lists use the same brown base colour, font and geometry. Their text and highlight colours
// must each reach kReadableContrast against their background.
TEST_F(PhraseWindowTest, ListsAreReadableOnTheirBrown) {
    ClickSpeechButton();
    for (int list : {1, 2}) {
        SCOPED_TRACE(list);
        const KitListBox& box = List(list);
        const QPalette& palette = box.palette();
        EXPECT_EQ(palette.color(QPalette::Base), QColor(158, 121, 81));
        EXPECT_GE(
            ContrastRatio(palette.color(QPalette::Text).rgb(), palette.color(QPalette::Base).rgb()),
            kReadableContrast);
        EXPECT_GE(ContrastRatio(palette.color(QPalette::HighlightedText).rgb(),
                                palette.color(QPalette::Highlight).rgb()),
                  kReadableContrast);
        EXPECT_DOUBLE_EQ(box.font().pointSizeF(), 14.25);
        EXPECT_EQ(box.geometry(), QRect(12, 21, 291, 135));
    }
    EXPECT_EQ(List(2).toolTip(), QStringLiteral("双击后发送你想说的话"));
}

TEST_F(PhraseWindowTest, TheWindowShowsTheListsTheChatAlreadyRead) {
    // This first use makes the chat read the file. Everything written after it is ignored.
    EXPECT_EQ(table.app.phraseBook.Phrase(PhraseList::List2, 2), QStringLiteral("好牌"));
    WritePhraseFile({"[Phrase2]", "num=1", "1=换了"});
    ClickSpeechButton();
    // The window still shows the three lines read earlier, not the single line just written.
    EXPECT_EQ(List(2).count(), 3);
    EXPECT_EQ(List(2).item(1)->text(), QStringLiteral("好牌"));
}

} // namespace
} // namespace corvana::test
