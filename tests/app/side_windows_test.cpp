// The table's keys and its title strip reach every side window and panel the assembly makes, and
// the questions the player must answer stand in front of them all.
#include "app/qt_message_boxes.h"
#include "play/away_mode.h"
#include "protocol/message_catalogue.h"
#include "support/side_window_opener.h"
#include "support/table_fixture.h"
#include "support/table_server/seating_script.h"
#include "support/table_server/server_packets.h"

#include <QAbstractButton>
#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace corvana::test {
namespace {

constexpr QSize kFramedTableScreen{1280, 1024}; // the layout with the drawn title strip

using W = SideWindowId;
using Ids = std::vector<SideWindowId>;

void Mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
           QPointF at = {4, 4}) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void Click(QWidget& widget, Qt::MouseButton button, QPointF at = {4, 4}) {
    Mouse(widget, QEvent::MouseButtonPress, button, button, at);
    Mouse(widget, QEvent::MouseButtonRelease, button, Qt::NoButton, at);
}

// A point of the table surface with none of its controls or open panels on it.
QPointF BareSurface(const QWidget& surface) {
    for (int y = 5; y < surface.height(); y += 10)
        for (int x = 5; x < surface.width(); x += 10)
            if (!surface.childAt(x, y))
                return {static_cast<double>(x), static_cast<double>(y)};
    ADD_FAILURE() << "no bare point on the table";
    return {};
}

void ClickSurface(TableFixture& t, Qt::MouseButton button) {
    Click(t.form.Pic1, button, BareSurface(t.form.Pic1));
}

void Key(QWidget& control, Qt::Key key) {
    control.setFocus();
    QTest::keyClick(&control, key);
}

// The side windows in the order the table hides them, as they receive their hide events.
class HideOrder : public QObject {
public:
    explicit HideOrder(const OpenWindows& windows) : windows_(windows) {
        for (const QPointer<QWidget>& window : windows)
            window->installEventFilter(this);
    }
    const Ids& Hidden() const { return hidden_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Hide || event->spontaneous())
            return false;
        for (int slot = 0; slot < kSideWindowIds; ++slot)
            if (windows_[static_cast<size_t>(slot)] == watched)
                hidden_.push_back(static_cast<SideWindowId>(slot));
        return false;
    }

private:
    const OpenWindows& windows_;
    Ids hidden_;
};

class SideWindowReach : public testing::Test {
protected:
    SideWindowReach() { QApplication::setActiveWindow(&table.form); }

    void PressEsc() {
        table.form.Pic1.setFocus();
        QTest::keyClick(&table.form.Pic1, Qt::Key_Escape);
    }
    bool ExitShown() const {
        const frmExit* window = table.app.exitConfirmation.WindowIfCreated();
        return window && window->isVisible();
    }
    void ClickTitleMinimise() {
        ImageControl& button = table.form.ImgMin[0];
        Mouse(button, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
        Mouse(button, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
    }
    void PressTitleStrip() {
        Mouse(table.form.LbMove, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }

    TableFixture table{kFramedTableScreen};
};

TEST_F(SideWindowReach, EveryWindowJoinsTheRegistryAsItsOwnerMakesIt) {
    const SideWindowRegistry& registry = table.app.sideWindows;
    const OpenWindows windows = OpenEverySideWindow(table.app);
    for (int slot = 0; slot < kSideWindowIds; ++slot) {
        const auto id = static_cast<SideWindowId>(slot);
        ASSERT_NE(windows[static_cast<size_t>(slot)], nullptr) << slot;
        EXPECT_TRUE(windows[static_cast<size_t>(slot)]->isVisible()) << slot;
        if (id != W::speakbox) {
            EXPECT_EQ(registry.Find(id), windows[static_cast<size_t>(slot)].data()) << slot;
        }
    }
    EXPECT_TRUE(registry.IsJoined(W::speakbox));

    // Nor has the client any other window of its own that the registry does not know.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const bool own = QString::fromLatin1(window->metaObject()->className())
                             .startsWith(QLatin1String("corvana::"));
        if (!own || window == &table.form || qobject_cast<frmSpeakBox*>(window))
            continue;
        bool joined = false;
        for (int slot = 0; slot < kSideWindowIds; ++slot)
            joined = joined || registry.Find(static_cast<SideWindowId>(slot)) == window;
        EXPECT_TRUE(joined) << window->metaObject()->className();
    }
}

// A window manager keeps a window above the table, and minimises and restores it with the
// table, when it is a tool window whose transient parent is the table's window (on X11 the
// window names the table in WM_TRANSIENT_FOR). The speech bubbles and the notice window have no
// owner and stand above every window: the bubbles go whenever the table is minimised, and the
// notice, which leads back to the lobby, stays on the screen while the table is minimised.
TEST_F(SideWindowReach, EveryWindowTheTableOwnsIsATransientOfTheTable) {
    const OpenWindows windows = OpenEverySideWindow(table.app);
    for (int slot = 0; slot < kSideWindowIds; ++slot) {
        const auto id = static_cast<SideWindowId>(slot);
        const QWidget* window = windows[static_cast<size_t>(slot)].data();
        ASSERT_NE(window, nullptr) << slot;
        if (!window->isWindow())
            continue; // a panel on the table surface
        ASSERT_NE(window->windowHandle(), nullptr) << slot;
        const bool owned = id != W::speakbox && id != W::frmOtherExit;
        EXPECT_EQ(window->windowType(), Qt::Tool) << slot;
        EXPECT_EQ(window->windowHandle()->transientParent(),
                  owned ? table.form.windowHandle() : nullptr)
            << slot;
        if (!owned) {
            EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << slot;
        }
    }
}

// The last of the program's windows that was raised.
class LastRaised : public QObject {
public:
    LastRaised() { QCoreApplication::instance()->installEventFilter(this); }
    ~LastRaised() override { QCoreApplication::instance()->removeEventFilter(this); }
    LastRaised(const LastRaised&) = delete;
    LastRaised& operator=(const LastRaised&) = delete;
    const QWidget* Window() const { return last_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::ZOrderChange && widget && widget->isWindow())
            last_ = widget;
        return false;
    }

private:
    QPointer<const QWidget> last_;
};

// A question the player must answer comes up in front of every window of the program, those
// kept above the table (the goods, the exchange, the chat history, the phrases) included: it is
// kept above too, so a window manager stacks it with them, it is the last window raised, and it
// holds the keyboard.
struct QuestionCase {
    const char* name;
    std::function<void(TableFixture&)> ask;
    std::function<QWidget*(TableFixture&)> question;
};

void PrintTo(const QuestionCase& c, std::ostream* os) {
    *os << c.name;
}

QWidget* LeaveQuestion(TableFixture& t) {
    return t.app.exitConfirmation.WindowIfCreated();
}

const QuestionCase kQuestions[] = {
    {"LeaveByEsc", [](TableFixture& t) { Key(t.form.Pic1, Qt::Key_Escape); }, LeaveQuestion},
    {"LeaveByTheToolbar",
     [](TableFixture& t) { QTest::mouseClick(&t.form.AnNiu[8], Qt::LeftButton); }, LeaveQuestion},
    {"LeaveByTheCloseMark", [](TableFixture& t) { Click(t.form.ImgClose[0], Qt::LeftButton); },
     LeaveQuestion},
    {"ServerNotice",
     [](TableFixture& t) {
         t.Receive(ServerPacket(MSG_NOTICE).Set("text", QStringLiteral("服务器维护")));
     },
     [](TableFixture& t) -> QWidget* { return t.otherExit.WindowIfCreated(); }},
};

class QuestionInFront : public SideWindowReach, public testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionInFront, ComesUpInFrontOfEveryWindowHoldingTheKeyboard) {
    for (SideWindowId id : {W::FrmGoods, W::exchangeFrm, W::huifu, W::Talk, W::rule, W::Score})
        ASSERT_TRUE(OpenSideWindow(table.app, id)->isVisible()) << static_cast<int>(id);
    const LastRaised raised;
    GetParam().ask(table);
    const QWidget* question = GetParam().question(table);
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(question->isVisible());
    EXPECT_TRUE(question->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(raised.Window(), question);
    EXPECT_TRUE(WaitUntil(
        [question] { return QGuiApplication::focusWindow() == question->windowHandle(); }));
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionInFront, testing::ValuesIn(kQuestions),
                         [](const testing::TestParamInfo<QuestionCase>& info) {
                             return std::string(info.param.name);
                         });

// A message box holds the whole program up until it is closed: under the goods, it would leave
// nothing to do and nothing to see.
TEST_F(SideWindowReach, AMessageBoxIsKeptAboveTheWindowsKeptAboveTheTable) {
    OpenSideWindow(table.app, W::FrmGoods);
    Qt::WindowFlags flags;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&flags] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            flags = box->windowFlags();
            box->reject();
        }
    });
    closer.start(10);
    QtMessageBoxes().Show(QStringLiteral("重连服务器失败，退出后请重新入座！"), kAppTitle);
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
}

// A box that nothing waits for comes back at once and stays up in front of every window,
// modal for the player, until he closes it; its owner hears of the close once.
TEST_F(SideWindowReach, ABoxThatNothingWaitsForStaysUpInFrontUntilClosed) {
    OpenSideWindow(table.app, W::FrmGoods);
    int closed = 0;
    QtMessageBoxes boxes;
    boxes.ShowWithoutWaiting(QStringLiteral("通过代理连接主站失败！"), kAppTitle,
                             [&closed] { ++closed; });
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "no box up";
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(box->text(), QStringLiteral("通过代理连接主站失败！"));
    EXPECT_EQ(closed, 0);

    QTest::mouseClick(static_cast<QWidget*>(box->button(QMessageBox::Ok)), Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(closed, 1);
}

// The score sheet that the after-hand steps show while the player has minimised the table comes
// up minimised with it, and so comes back with the table rather than stand alone on the desktop.
TEST_F(SideWindowReach, AWindowShownWhileTheTableIsMinimisedWaitsForTheTable) {
    table.form.showMinimized();
    table.app.afterHand.Steps().showScoreSheet();
    const QWidget* sheet = table.app.records.ScoreIfCreated();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->isMinimized());
}

// A window manager minimises the table's windows with the table and brings them back with it;
// one that was hidden in between (the lobby's leave order while the table is minimised) comes
// up as the table stands when it is opened again, not minimised beside it.
TEST_F(SideWindowReach, AWindowMinimisedWithTheTableAndHiddenComesUpAsTheTableStands) {
    QWidget& rules = *OpenSideWindow(table.app, W::rule);
    table.form.showMinimized();
    rules.setWindowState(rules.windowState() | Qt::WindowMinimized);
    table.app.leave.ResetSession();
    ASSERT_FALSE(rules.isVisible());
    table.form.showNormal();
    QTest::mouseClick(&table.form.AnNiu[7], Qt::LeftButton); // 规则
    EXPECT_TRUE(rules.isVisible());
    EXPECT_FALSE(rules.isMinimized());
}

// What each of the table's actions does to the side windows when every one of them is open:
// the windows it takes away, in that order, and which of them it destroys. Every other window
// stays on show. The speech bubbles also go whenever the main window is minimised, by its own
// resize.
struct ActionCase {
    const char* name;
    std::function<void(TableFixture&)> act;
    Ids away;
    Ids unloaded;
    bool ordered = true; // the leave hides some windows in steps of its own first
};

const ActionCase kActions[] = {
    {"Esc",
     [](TableFixture& t) { Key(t.form.Pic1, Qt::Key_Escape); },
     {W::Pic_matchDetail, W::Pic_sortDetail, W::Pic_buy},
     {}},
    {"F1OnTheTable",
     [](TableFixture& t) { Key(t.form.Pic1, Qt::Key_F1); },
     {W::Information, W::Talk, W::VosSet, W::frmExit, W::speakbox, W::Hero, W::Score, W::huifu,
      W::rule, W::ChuPai},
     {W::Information, W::VosSet, W::frmExit, W::speakbox}},
    {"F1InTheChatBox",
     [](TableFixture& t) { Key(t.form.Chat, Qt::Key_F1); },
     {W::ChuPai, W::huifu, W::rule, W::exchangeFrm, W::frmExit, W::frmBiaoqing, W::FrmGoods,
      W::frmOtherExit, W::Hero, W::Information, W::Score, W::Talk, W::VosSet, W::speakbox},
     {W::speakbox}},
    {"F1OnTheTicker",
     [](TableFixture& t) { Key(t.form.Sysmsg[1], Qt::Key_F1); },
     {W::Information, W::Talk, W::VosSet, W::frmExit, W::Hero, W::Score, W::huifu, W::rule,
      W::frmBiaoqing, W::speakbox},
     {W::Information, W::frmExit, W::speakbox}},
    {"ClockAway",
     [](TableFixture& t) { PutTableAway(t.ctx); },
     {W::Information, W::Talk, W::VosSet, W::frmExit, W::Hero, W::Score, W::ChuPai, W::speakbox},
     {W::Information, W::VosSet, W::frmExit, W::speakbox}},
    {"TitleMinimise",
     [](TableFixture& t) { Click(t.form.ImgMin[0], Qt::LeftButton); },
     {W::ChuPai, W::huifu, W::exchangeFrm, W::frmExit, W::frmBiaoqing, W::FrmGoods, W::frmOtherExit,
      W::Hero, W::Information, W::Score, W::Talk, W::VosSet, W::speakbox},
     {W::speakbox}},
    {"ToolbarMinimise",
     [](TableFixture& t) { QTest::mouseClick(&t.form.AnNiu[4], Qt::LeftButton); },
     {W::speakbox, W::Hero, W::Score, W::Talk, W::rule, W::frmBiaoqing, W::VosSet, W::frmExit,
      W::FrmGoods, W::exchangeFrm, W::ChuPai, W::huifu},
     {W::speakbox}},
    {"TitleDrag",
     [](TableFixture& t) {
         Mouse(t.form.LbMove, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
     },
     {W::Talk, W::huifu, W::Score, W::Hero, W::VosSet},
     {}},
    {"TitleRightPress",
     [](TableFixture& t) {
         Mouse(t.form.LbMove, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
     },
     {},
     {}},
    // The press closes four windows, the click that it makes more.
    {"SurfaceLeftClick",
     [](TableFixture& t) { ClickSurface(t, Qt::LeftButton); },
     {W::huifu, W::Talk, W::Score, W::Hero, W::VosSet, W::frmExit, W::rule, W::frmBiaoqing,
      W::Pic_prizesort, W::Pic_chipinfo},
     {}},
    {"SurfaceRightClick",
     [](TableFixture& t) { ClickSurface(t, Qt::RightButton); },
     {W::huifu, W::Talk, W::Score, W::Hero},
     {}},
    {"Leave",
     [](TableFixture& t) { t.app.leave.ResetSession(); },
     {W::Information, W::Talk, W::VosSet, W::frmExit, W::Hero, W::Score, W::huifu, W::rule,
      W::frmBiaoqing, W::exchangeFrm, W::FrmGoods, W::frmOtherExit, W::ChuPai, W::speakbox,
      W::Pic_matchDetail, W::Pic_sortDetail, W::Pic_buy, W::Pic_chipinfo, W::Pic_prizesort},
     {W::frmExit, W::speakbox},
     false},
};

class ActionReach : public SideWindowReach, public testing::WithParamInterface<ActionCase> {};

TEST_P(ActionReach, TakesAwayItsWindowsInItsOrder) {
    const ActionCase& c = GetParam();
    const OpenWindows windows = OpenEverySideWindow(table.app);
    const HideOrder order(windows);
    c.act(table);
    if (c.ordered) {
        EXPECT_EQ(order.Hidden(), c.away);
    }
    DestroyUnloaded();
    for (int slot = 0; slot < kSideWindowIds; ++slot) {
        const auto id = static_cast<SideWindowId>(slot);
        const QWidget* window = windows[static_cast<size_t>(slot)].data();
        const bool away = std::ranges::find(c.away, id) != c.away.end();
        const bool unloaded = std::ranges::find(c.unloaded, id) != c.unloaded.end();
        EXPECT_EQ(window == nullptr, unloaded) << slot;
        if (window) {
            EXPECT_EQ(window->isVisible(), !away) << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ActionReach, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             return std::string(info.param.name);
                         });

// After a drag the rules window and the exit confirmation come back over the main window (the
// rules one pixel lower); the others stay where they were.
TEST_F(SideWindowReach, ADragReCentresTheRulesAndTheExitConfirmation) {
    const OpenWindows windows = OpenEverySideWindow(table.app);
    QWidget& rules = *windows[static_cast<size_t>(W::rule)];
    QWidget& exit = *windows[static_cast<size_t>(W::frmExit)];
    QWidget& goods = *windows[static_cast<size_t>(W::FrmGoods)];
    for (QWidget* window : {&rules, &exit, &goods})
        window->move(window->pos() + QPoint(37, 23));
    const QPoint goodsBefore = goods.pos();

    QWidget& strip = table.form.LbMove;
    Mouse(strip, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 10});
    Mouse(strip, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {160, 35});
    Mouse(strip, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {160, 35});

    const QRect main = table.form.frameGeometry();
    const auto centred = [&main](const QWidget& window) {
        return QPoint(main.left() + (main.width() - window.width()) / 2,
                      main.top() + (main.height() - window.height()) / 2);
    };
    EXPECT_EQ(rules.pos(), centred(rules) + QPoint(0, 1));
    EXPECT_EQ(exit.pos(), centred(exit));
    EXPECT_EQ(goods.pos(), goodsBefore);
}

// A window the table unloads and its owner makes again joins again: the title strip reaches
// the new one.
TEST_F(SideWindowReach, AnUnloadedWindowMadeAgainJoinsAgain) {
    OpenEverySideWindow(table.app);
    Key(table.form.Pic1, Qt::Key_F1);
    DestroyUnloaded();
    table.form.showNormal();
    for (SideWindowId id : {W::Information, W::VosSet, W::frmExit}) {
        EXPECT_EQ(table.app.sideWindows.Find(id), nullptr) << static_cast<int>(id);
        const QPointer<QWidget> again = OpenSideWindow(table.app, id);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(table.app.sideWindows.Find(id), again.data());
        ClickTitleMinimise();
        EXPECT_FALSE(again->isVisible()) << static_cast<int>(id);
        table.form.showNormal();
    }
}

// A window the registry unloads is no longer its owner's, though it is destroyed only once no
// handler runs: the owner's next opening, even inside the handler that unloaded it, makes a new
// window, and the one on its way out is never shown again.
struct OwnerCase {
    const char* name;
    SideWindowId id;
};

const OwnerCase kOwners[] = {
    {"ExitConfirmation", W::frmExit},
    {"PlayerCard", W::Information},
    {"SoundSettings", W::VosSet},
    {"Rules", W::rule},
    {"Phrases", W::huifu},
    {"Emoticons", W::frmBiaoqing},
    {"ScoreSheet", W::Score},
    {"Records", W::Hero},
};

class UnloadedOwner : public SideWindowReach, public testing::WithParamInterface<OwnerCase> {};

TEST_P(UnloadedOwner, OpensANewWindowOnceTheRegistryUnloadedItsOwn) {
    const SideWindowId id = GetParam().id;
    const QPointer<QWidget> unloaded = OpenSideWindow(table.app, id);
    ASSERT_NE(unloaded, nullptr);
    QPointer<QWidget> again;
    table.app.trap.Run("unloading handler", [&] {
        table.app.sideWindows.Unload(id);
        EXPECT_FALSE(table.app.sideWindows.IsJoined(id));
        again = OpenSideWindow(table.app, id);
    });
    DestroyUnloaded();
    EXPECT_EQ(unloaded, nullptr);
    ASSERT_NE(again, nullptr) << "the owner showed the window on its way out";
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(table.app.sideWindows.Find(id), again.data());
}

INSTANTIATE_TEST_SUITE_P(Table, UnloadedOwner, testing::ValuesIn(kOwners),
                         [](const testing::TestParamInfo<OwnerCase>& info) {
                             return std::string(info.param.name);
                         });

// The deal puts the exit confirmation away; Esc pressed while the dealt cards still fly opens
// a new one, which stays when the deal is over.
TEST_F(SideWindowReach, EscWhileTheDealtCardsFlyOpensAnExitConfirmationThatStays) {
    table.app.exitConfirmation.Toggle();
    const QPointer<frmExit> before = table.app.exitConfirmation.WindowIfCreated();
    table.waits.DuringNextWait([this] { PressEsc(); });
    table.Receive(DealPacket(SampleDeal(), 1));
    DestroyUnloaded();
    EXPECT_EQ(before, nullptr);
    EXPECT_TRUE(ExitShown());
}

// Esc with a tournament panel open closes it and goes on: the exit confirmation opens in the
// same key, not over the panel.
TEST_F(SideWindowReach, EscClosesTheOpenTournamentPanel) {
    MatchPanels& panels = table.app.matchPanels;
    for (PictureBox* panel : {&panels.Pic_matchDetail, &panels.Pic_sortDetail}) {
        panel->show();
        PressEsc();
        EXPECT_FALSE(panel->isVisible()) << panel->objectName().toStdString();
        EXPECT_TRUE(ExitShown());
        PressEsc();
        EXPECT_FALSE(ExitShown());
    }
}

TEST_F(SideWindowReach, TitleStripMinimiseHidesTheGoodsAndExchangeWindows) {
    FrmGoods& goods = table.app.goods.Window();
    ExchangeFrm& exchange = table.app.exchange.Window();
    goods.show();
    exchange.show();
    ClickTitleMinimise();
    EXPECT_TRUE(table.form.isMinimized());
    EXPECT_FALSE(goods.isVisible());
    EXPECT_FALSE(exchange.isVisible());
}

TEST_F(SideWindowReach, TitleStripDragDoesNotLeaveThePhraseWindowBehind) {
    QTest::mouseClick(&table.form.imgword2, Qt::LeftButton);
    const huifu* phrases = table.app.phraseWindow.WindowIfCreated();
    ASSERT_NE(phrases, nullptr);
    ASSERT_TRUE(phrases->isVisible());
    PressTitleStrip();
    EXPECT_FALSE(phrases->isVisible());
}

} // namespace
} // namespace corvana::test
