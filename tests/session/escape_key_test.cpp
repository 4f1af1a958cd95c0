// Esc on the table closes one open panel a key and, with none open, the exit confirmation opens
// or closes; Alt then C keeps working around it; a click on a card leaves the keys with the
// table; a side window that takes the keyboard hands Esc to the table, the questions hand it
// the keys they do not answer, and the chat box keeps its keys.
#include "support/side_window_opener.h"
#include "support/table_fixture.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace corvana {
namespace {

constexpr SideWindowId Pic_matchDetail = SideWindowId::Pic_matchDetail;
constexpr SideWindowId Pic_sortDetail = SideWindowId::Pic_sortDetail;
constexpr SideWindowId Pic_buy = SideWindowId::Pic_buy;
constexpr SideWindowId Pic_chipinfo = SideWindowId::Pic_chipinfo;
constexpr SideWindowId Pic_prizesort = SideWindowId::Pic_prizesort;

class EscapeKey : public testing::Test {
protected:
    EscapeKey() {
        panels_ = {&table.app.matchPanels.Pic_matchDetail, &table.app.matchPanels.Pic_sortDetail,
                   &table.form.Pic_buy, &table.form.Pic_chipinfo, &table.form.Pic_prizesort};
        for (QWidget* panel : panels_)
            panel->hide();
        QApplication::setActiveWindow(&table.form);
        table.form.Pic1.setFocus();
    }

    void Open(std::initializer_list<SideWindowId> ids) {
        for (SideWindowId id : ids)
            panels_[Index(id)]->show();
    }
    std::vector<SideWindowId> OpenPanels() const {
        std::vector<SideWindowId> open;
        for (SideWindowId id : kPanels)
            if (panels_[Index(id)]->isVisible())
                open.push_back(id);
        return open;
    }
    bool ExitShown() const {
        const frmExit* window = table.app.exitConfirmation.WindowIfCreated();
        return window && window->isVisible();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        ASSERT_EQ(QApplication::focusWidget(), &table.form.Pic1);
        QTest::keyClick(&table.form.Pic1, key, modifiers);
    }
    // Once the activation given in the constructor has reached the table window.
    bool TableHoldsTheKeyboard() const {
        return test::WaitUntil(
            [this] { return QGuiApplication::focusWindow() == table.form.windowHandle(); });
    }
    // A key as the keyboard delivers it: to the window that holds the keyboard.
    static void PressWhereTheKeyboardIs(Qt::Key key) {
        QWindow* window = QGuiApplication::focusWindow();
        ASSERT_NE(window, nullptr);
        QTest::keyClick(window, key);
    }

    static size_t Index(SideWindowId id) {
        return static_cast<size_t>(id) - static_cast<size_t>(Pic_matchDetail);
    }
    static constexpr SideWindowId kPanels[] = {Pic_matchDetail, Pic_sortDetail, Pic_buy,
                                               Pic_chipinfo, Pic_prizesort};

    test::TableFixture table{test::kLargeTableScreen};
    std::array<QWidget*, std::size(kPanels)> panels_{};
};

TEST_F(EscapeKey, ClosesOnePanelAKeyThenOpensAndClosesTheExitConfirmation) {
    Open({Pic_buy, Pic_chipinfo});
    Press(Qt::Key_Escape);
    EXPECT_EQ(OpenPanels(), std::vector<SideWindowId>{Pic_chipinfo});
    EXPECT_FALSE(ExitShown());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_FALSE(ExitShown());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
    Press(Qt::Key_Escape);
    EXPECT_FALSE(ExitShown());
}

TEST_F(EscapeKey, TheTournamentPanelsCloseAndTheKeyGoesOn) {
    Open({Pic_matchDetail, Pic_sortDetail, Pic_prizesort});
    Press(Qt::Key_Escape);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_FALSE(ExitShown()) << "the prize ranking took the key";

    Open({Pic_matchDetail});
    Press(Qt::Key_Escape);
    EXPECT_TRUE(OpenPanels().empty());
    EXPECT_TRUE(ExitShown()) << "the list closes and the confirmation opens in one key";
}

TEST_F(EscapeKey, TheConfirmationShowsTheWarningOfTheMoment) {
    table.state.hand.GameRunning = true;
    Press(Qt::Key_Escape);
    const frmExit* window = table.app.exitConfirmation.WindowIfCreated();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->Image2.isVisible());
    EXPECT_FALSE(window->Image1.isVisible());
    EXPECT_FALSE(window->Image3.isVisible());
}

TEST_F(EscapeKey, LeavesTheAltThenCDetectorAsItWas) {
    Talk& talk = table.app.talk;
    Press(Qt::Key_Alt, Qt::AltModifier);
    Press(Qt::Key_Escape);
    Press(Qt::Key_C);
    EXPECT_TRUE(talk.isVisible());
}

TEST_F(EscapeKey, AClickOnACardLeavesTheKeysWithTheTable) {
    ImageControl& card = table.form.cardImage0[0];
    card.show();
    table.form.Chat.setFocus();
    QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
    Press(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
}

// A side window opened from the toolbar or by Alt then C takes the keyboard as it comes up (this
// screen gives it the keyboard, as some window managers do); Esc there acts as on the table,
// whose felt the opening click or keys left with the keyboard.
struct OpenCase {
    const char* name;
    std::function<void(test::TableFixture&)> open;
    SideWindowId window;
};

void PrintTo(const OpenCase& c, std::ostream* os) {
    *os << c.name;
}

void Toolbar(test::TableFixture& t, int button) {
    QTest::mouseClick(&t.form.AnNiu[button], Qt::LeftButton);
}

const OpenCase kOpenCases[] = {
    {"Rules", [](test::TableFixture& t) { Toolbar(t, 7); }, SideWindowId::rule},
    {"SoundSettings", [](test::TableFixture& t) { Toolbar(t, 3); }, SideWindowId::VosSet},
    {"ScoreSheet", [](test::TableFixture& t) { Toolbar(t, 5); }, SideWindowId::Score},
    {"Records", [](test::TableFixture& t) { Toolbar(t, 6); }, SideWindowId::Hero},
    {"AltThenC",
     [](test::TableFixture& t) {
         QWindow* table = t.form.windowHandle();
         QTest::keyClick(table, Qt::Key_Alt, Qt::AltModifier);
         QTest::keyClick(table, Qt::Key_C);
     },
     SideWindowId::Talk},
};

class EscapeFromASideWindow : public EscapeKey, public testing::WithParamInterface<OpenCase> {};

TEST_P(EscapeFromASideWindow, AsksWhetherToLeaveAndTakesTheQuestionBack) {
    ASSERT_TRUE(TableHoldsTheKeyboard());
    GetParam().open(table);
    const QWidget* window = table.app.sideWindows.Find(GetParam().window);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    ASSERT_TRUE(test::WaitUntil(
        [window] { return QGuiApplication::focusWindow() == window->windowHandle(); }));
    PressWhereTheKeyboardIs(Qt::Key_Escape);
    EXPECT_TRUE(ExitShown());
    EXPECT_TRUE(window->isVisible());
    PressWhereTheKeyboardIs(Qt::Key_Escape);
    EXPECT_FALSE(ExitShown());
}

INSTANTIATE_TEST_SUITE_P(Table, EscapeFromASideWindow, testing::ValuesIn(kOpenCases),
                         [](const testing::TestParamInfo<OpenCase>& info) {
                             return std::string(info.param.name);
                         });

// The leave question and the notice take the keyboard as they come up. Esc in the leave question
// takes it back, whatever holds the table's keyboard and whatever panel is open; every other key,
// and every key in the notice, acts where the table's keyboard is, as it does with no question
// in front: F1 there hides the game.
struct HeldKeyCase {
    const char* name;
    std::function<void(test::TableFixture&)> ask; // brings the question up
    Qt::Key key;
    std::function<void(test::TableFixture&)> expect;
};

void PrintTo(const HeldKeyCase& c, std::ostream* os) {
    *os << c.name;
}

bool LeaveQuestionShown(const test::TableFixture& t) {
    const frmExit* window = t.app.exitConfirmation.WindowIfCreated();
    return window && window->isVisible();
}

const HeldKeyCase kHeldKeyCases[] = {
    {"EscWithTheChatBoxHoldingTheTablesKeyboard",
     [](test::TableFixture& t) {
         t.form.Chat.setFocus();
         QTest::mouseClick(&t.form.ImgClose[0], Qt::LeftButton); // the title strip's close mark
     },
     Qt::Key_Escape, [](test::TableFixture& t) { EXPECT_FALSE(LeaveQuestionShown(t)); }},
    {"EscWithThePurchasePanelOpen",
     [](test::TableFixture& t) {
         t.form.Pic_buy.show();
         Toolbar(t, 8); // 退出
     },
     Qt::Key_Escape,
     [](test::TableFixture& t) {
         EXPECT_FALSE(LeaveQuestionShown(t));
         EXPECT_TRUE(t.form.Pic_buy.isVisible()) << "the key closed the panel behind the question";
     }},
    {"F1WithTheFeltHoldingTheTablesKeyboard",
     [](test::TableFixture& t) { QTest::keyClick(&t.form.Pic1, Qt::Key_Escape); }, Qt::Key_F1,
     [](test::TableFixture& t) {
         EXPECT_TRUE(t.state.table.BossKeyDown);
         EXPECT_EQ(t.app.exitConfirmation.WindowIfCreated(), nullptr);
         EXPECT_TRUE(t.form.isMinimized());
     }},
    {"F1WithTheChatBoxHoldingTheTablesKeyboard",
     [](test::TableFixture& t) {
         t.form.Chat.setFocus();
         QTest::mouseClick(&t.form.ImgClose[0], Qt::LeftButton);
     },
     Qt::Key_F1,
     [](test::TableFixture& t) {
         EXPECT_TRUE(t.state.clock.AwayMode);
         EXPECT_FALSE(LeaveQuestionShown(t));
         EXPECT_TRUE(t.form.isMinimized());
     }},
    {"F1InTheNotice",
     [](test::TableFixture& t) { t.otherExit.ShowNotice(QStringLiteral("notice")); }, Qt::Key_F1,
     [](test::TableFixture& t) {
         EXPECT_TRUE(t.state.table.BossKeyDown);
         EXPECT_TRUE(t.form.isMinimized());
     }},
};

class KeyInTheQuestion : public EscapeKey, public testing::WithParamInterface<HeldKeyCase> {};

TEST_P(KeyInTheQuestion, ActsAsThePlayerMeansIt) {
    ASSERT_TRUE(TableHoldsTheKeyboard());
    GetParam().ask(table);
    const QWidget* question = table.app.exitConfirmation.WindowIfCreated();
    if (!question)
        question = table.otherExit.WindowIfCreated();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->isVisible());
    ASSERT_TRUE(test::WaitUntil(
        [question] { return QGuiApplication::focusWindow() == question->windowHandle(); }));
    PressWhereTheKeyboardIs(GetParam().key);
    test::DestroyUnloaded();
    GetParam().expect(table);
}

INSTANTIATE_TEST_SUITE_P(Table, KeyInTheQuestion, testing::ValuesIn(kHeldKeyCases),
                         [](const testing::TestParamInfo<HeldKeyCase>& info) {
                             return std::string(info.param.name);
                         });

// What is typed goes to the chat box, whose Esc does nothing, also when a side window that came
// up meanwhile holds the keyboard: the table's keyboard is the chat box's.
TEST_F(EscapeKey, TheChatBoxKeepsItsKeys) {
    ASSERT_TRUE(TableHoldsTheKeyboard());
    table.form.Chat.setFocus();
    for (char typed : {'a', 'b'})
        QTest::keyClick(QGuiApplication::focusWindow(), typed);
    PressWhereTheKeyboardIs(Qt::Key_Escape);
    EXPECT_EQ(table.form.Chat.text(), QStringLiteral("ab"));
    EXPECT_FALSE(ExitShown());

    table.app.afterHand.Steps().showScoreSheet();
    const QWidget* sheet = table.app.records.ScoreIfCreated();
    ASSERT_TRUE(test::WaitUntil(
        [sheet] { return QGuiApplication::focusWindow() == sheet->windowHandle(); }));
    PressWhereTheKeyboardIs(Qt::Key_Escape);
    EXPECT_FALSE(ExitShown());
}

} // namespace
} // namespace corvana
