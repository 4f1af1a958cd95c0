// Where the windows of the bottom strip open: the chat history, the stock phrases and the
// emoticon picker. On the full table they stand as designed, on the prize bar left of the room
// strip. On the small table the prize bar lies below the table's edge; there they stand at the
// table window's right edge, clear of the action buttons: play, hint and pass over the hand and
// the three beside it.
#include "chat/forms/frm_biaoqing.h"
#include "chat/forms/huifu.h"
#include "chat/forms/talk.h"
#include "support/table_fixture.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace corvana::test {
namespace {

struct Opener {
    const char* name;
    QWidget* (*open)(TableFixture&);
};

void PrintTo(const Opener& opener, std::ostream* os) {
    *os << opener.name;
}

void Click(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

const Opener kOpeners[] = {
    {"ChatHistory",
     [](TableFixture& t) -> QWidget* {
         Click(t.form.AnNiu[1]);
         return &t.app.talk;
     }},
    {"StockPhrases",
     [](TableFixture& t) -> QWidget* {
         Click(t.form.imgword2);
         return t.app.phraseWindow.WindowIfCreated();
     }},
    {"Emoticons",
     [](TableFixture& t) -> QWidget* {
         Click(t.form.imgword1);
         return &t.app.emoticons.Picker();
     }},
};

// Whether the window covers any of the six action buttons.
bool CoversAnActionButton(const MainForm& form, const QRect& window) {
    for (int i = 0; i < 6; ++i) {
        const QRect button = form.Operation[i].geometry();
        if (window.intersects({form.Pic1.mapToGlobal(button.topLeft()), button.size()}))
            return true;
    }
    return false;
}

QPoint StripCorner(const MainForm& form) {
    return form.Pic1.mapToGlobal(
        QPoint(RoundToPixel(form.imgLocation.Left()), RoundToPixel(form.imgLocation.Top())));
}

class BottomStripWindow : public testing::TestWithParam<Opener> {};

TEST_P(BottomStripWindow, OnTheFullTableStandsOnThePrizeBarLeftOfTheStrip) {
    TableFixture table{kLargeTableScreen};
    table.form.move(40, 30);
    const QRect frame = GetParam().open(table)->frameGeometry();
    EXPECT_EQ(frame.bottomRight() + QPoint(1, 1), StripCorner(table.form));
}

TEST_P(BottomStripWindow, OnTheSmallTableLeavesTheActionButtonsInSight) {
    for (const QSize screen : {kSmallTableScreen, QSize(800, 600)}) {
        SCOPED_TRACE(screen.width());
        TableFixture table{screen};
        table.form.move(40, 30);
        QWidget& window = *GetParam().open(table);
        ASSERT_TRUE(window.isVisible());
        const QRect frame = window.frameGeometry();
        const QRect surface(table.form.Pic1.mapToGlobal(QPoint(0, 0)), table.form.Pic1.size());
        EXPECT_TRUE(surface.contains(frame)) << "on the table";
        EXPECT_FALSE(CoversAnActionButton(table.form, frame));
        EXPECT_EQ(frame.right(), surface.right()) << "at the table window's right edge";
        EXPECT_LE(frame.bottom() + 1, StripCorner(table.form).y()) << "on the room strip or above";
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, BottomStripWindow, testing::ValuesIn(kOpeners),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace corvana::test
