// The tournament panels' controls on the assembled client's table window with the manual clock:
// the opening guards and the zoom, closing, Esc, the row click, the sign-up and refresh
// requests in the send ring, the refresh lock, the drag threshold, the slide button and the
// ranking page.
#include "protocol/packet_rings.h"
#include "support/pointer.h"
#include "support/table_fixture.h"
#include "tournament/forms/rank_page_painter.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace corvana::test {
namespace {

// Fixture around the assembled client on the large table screen: it builds the tournament UI once
// and puts recorders in place of the list page's build and detail calls, so tests see which page
// was built and which rows were shown without drawing the real list.
class MatchPanelControlsTest : public testing::Test {
protected:
    MatchPanelControlsTest() {
        // InitMatchUI runs before the callbacks are replaced, so the recorders set below are the
        // ones in place for every test.
        app.matchView.InitMatchUI();
        app.matchControls.listPage.InitCurMatchShow = [this](int page) {
            builtPages.push_back(page);
            p.Pic_matchDetail.setTag(QString::number(page < 1 ? 1 : page));
            p.LblMathStart[0].setTag(QStringLiteral("1"));
        };
        app.matchControls.listPage.ShowMatchDetail = [this](int row) { shownRows.push_back(row); };
    }

    // One bound definition and a run of it, also the list's row 1.
    MatchRun& AddRun(qint32 cid, quint8 cmState) {
        // Each call appends, so with the list's existing first entry the first run becomes row 1
        // and the second row 2.
        TournamentState& t = table.state.tournament;
        MatchDef def;
        def.MId = cid;
        // The rule text reappears on the ranking after its label prefix.
        def.rl = QStringLiteral("打满十局");
        t.AllMatch.push_back(def);
        MatchRun run;
        run.CId = cid;
        run.CMstate = cmState;
        // The index is read after the push, so it points at the definition just added; a row whose
        // index is set to 0 counts as having no definition.
        run.MatchIndex = t.AllMatchNum();
        // The ranking shows StratTime for a run under way and LastRankTime for an ended one, so
        // the two values differ to tell the paths apart.
        run.StratTime = QStringLiteral("20:00:00");
        run.LastRankTime = QStringLiteral("19:00:00");
        t.CurMatch.push_back(run);
        // The run is pushed separately into both lists, and only the CurMatch entry is returned:
        // edits through the result do not reach CurMatchShow, which is why the row-click test
        // edits CurMatchShow on its own.
        t.CurMatchShow.push_back(run);
        return t.CurMatch.back();
    }

    // Drains the send ring a whole packet at a time, so each call returns only what was sent since
    // the last call and an empty result means nothing new went out.
    std::vector<GamePacket> Sent() {
        std::vector<GamePacket> packets;
        while (HeldBytes(table.state.net.sendRing) >= kPacketSize)
            packets.push_back(TakePacket(table.state.net.sendRing));
        return packets;
    }

    // Declared before the references below, which bind into it; members are built in declaration
    // order, so moving this line down would bind them to an unbuilt object.
    TableFixture table{kLargeTableScreen};
    ClientAssembly& app = table.app;
    MatchPanels& p = app.matchPanels;
    MatchPanelControls& c = app.matchControls;
    std::vector<int> builtPages;
    std::vector<int> shownRows;
};

// A point of the container where the pointer is over `target` (the container itself for no
// child): rows and buttons lie partly under labels.
QPoint PointOver(QWidget& container, const QWidget* target) {
    // Scans row by row from the top-left and returns the first hit; childAt gives nullptr over
    // bare container area, which is how the container itself is matched.
    for (int y = 0; y < container.height(); ++y)
        for (int x = 0; x < container.width(); ++x) {
            QWidget* under = container.childAt(x, y);
            if (under == (target == &container ? nullptr : target))
                return {x, y};
        }
    // The test is marked failed but continues, with the pointer at the container's origin.
    ADD_FAILURE() << "no free point over the control";
    return {};
}

// Bytes 16 to 19 of the packet, lowest first: a run id of 0x01020304 lies there as 04 03 02 01.
qint32 CIdOf(const GamePacket& packet) {
    return static_cast<qint32>(ReadU8(packet, 16) | ReadU8(packet, 17) << 8 |
                               ReadU8(packet, 18) << 16 | ReadU8(packet, 19) << 24);
}

// Opening reads the page from the list panel's tag, builds it, shows the first row's detail and
// centres the 620 by 400 panel on the table surface; a second press only hides it.
TEST_F(MatchPanelControlsTest, MatchPanelOpensCentredFromItsPageAndClosesOnTheNextPress) {
    p.ImgShowMatch.show();
    p.Pic_sortDetail.show();
    p.Pic_matchDetail.setTag(QStringLiteral("2"));
    c.ImgShowMatch_MouseDown();
    EXPECT_EQ(builtPages, std::vector<int>{2});
    EXPECT_EQ(shownRows, std::vector<int>{1});
    EXPECT_TRUE(p.Pic_sortDetail.isHidden()) << "opening the list closes the ranking";
    EXPECT_FALSE(p.Pic_matchDetail.isHidden());
    const PictureBox& surface = table.form.Pic1;
    // A surface 1000 wide, for instance, gives a left of (1000 − 620) / 2 = 190.
    EXPECT_DOUBLE_EQ(p.Pic_matchDetail.Left(), (surface.Width() - 620) / 2);
    EXPECT_DOUBLE_EQ(p.Pic_matchDetail.Top(), (surface.Height() - 400) / 2);
    EXPECT_DOUBLE_EQ(p.Pic_matchDetail.Width(), 620);

    c.ImgShowMatch_MouseDown();
    EXPECT_TRUE(p.Pic_matchDetail.isHidden());
    EXPECT_EQ(builtPages.size(), 1U) << "closing builds nothing";
}

// DuringNextWait runs its callback inside the next zoom wait, so the nested press lands while the
// opening zoom is still running.
TEST_F(MatchPanelControlsTest, APressDuringTheZoomIsIgnoredAndTheOtherButtonIsNot) {
    AddRun(7, 0);
    p.ListSort.setTag(QStringLiteral("7"));
    int nestedPages = -1;
    table.waits.DuringNextWait([&] {
        c.ImgShowMatch_MouseDown();
        // The outer press built one page before its zoom; a count still at 1 here shows the nested
        // press added nothing.
        nestedPages = static_cast<int>(builtPages.size());
    });
    c.ImgShowMatch_MouseDown();
    EXPECT_EQ(nestedPages, 1) << "the second press of the same button was ignored";
    EXPECT_FALSE(p.Pic_matchDetail.isHidden());

    table.waits.DuringNextWait([&] { c.ImgShowSort_MouseDown(); });
    c.ImgShowMatch_MouseDown(); // closes at once: no wait
    // The ranking, opened from inside this zoom, is still visible afterwards, so the list hides
    // the ranking before its zoom and not after.
    c.ImgShowMatch_MouseDown(); // reopens; the ranking opens inside its zoom
    EXPECT_FALSE(p.Pic_sortDetail.isHidden()) << "the ranking button is not blocked";
}

// Notes the panel's place and the clock each time the panel is shown.
class ShowRecorder : public QObject {
public:
    // Filters the panel's events for as long as the recorder lives; Qt drops the filter when the
    // recorder is destroyed at the end of the test.
    ShowRecorder(PictureBox& panel, const ManualClock& clock) : panel_(panel), clock_(clock) {
        panel.installEventFilter(this);
    }
    struct Shown {
        DesignRect rect;
        qint64 at;
    };
    std::vector<Shown> shows;

protected:
    // Returning false lets the Show event still reach the panel.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            shows.push_back({panel_.Geometry(), clock_.NowMs()});
        return false;
    }

private:
    PictureBox& panel_;
    const ManualClock& clock_;
};

// The zoom grows the panel in ten steps from the button's corner to its centred place, each step
// waiting on the manual clock, with the panel first shown only after the first wait.
TEST_F(MatchPanelControlsTest, ZoomGrowsFromTheButtonAndIsHiddenUntilItsFirstStep) {
    p.ImgShowMatch.Move(900, 50);
    PictureBox& panel = p.Pic_matchDetail;
    ShowRecorder recorder(panel, table.clock);
    const qint64 start = table.clock.NowMs();
    c.ImgShowMatch_MouseDown();
    const double left = (table.form.Pic1.Width() - 620) / 2;
    const double top = (table.form.Pic1.Height() - 400) / 2;
    ASSERT_EQ(recorder.shows.size(), 1U);
    const DesignRect& first = recorder.shows[0].rect;
    EXPECT_GE(recorder.shows[0].at - start, 20) << "hidden through the first step's wait";
    EXPECT_NEAR(first.width, 62, 1e-4);
    EXPECT_NEAR(first.height, 40, 1e-4);
    // Each step covers a tenth of the way: from a left of 900 to a centred left of 190, the first
    // shown left is 900 + (190 − 900) / 10 = 829.
    EXPECT_NEAR(first.left, 900 + (left - 900) / 10, 1e-9);
    EXPECT_NEAR(first.top, 50 + (top - 50) / 10, 1e-9);
    EXPECT_DOUBLE_EQ(panel.Left(), left);
    EXPECT_DOUBLE_EQ(panel.Top(), top);
    EXPECT_DOUBLE_EQ(panel.Width(), 620);
    EXPECT_DOUBLE_EQ(panel.Height(), 400);
    EXPECT_GE(table.clock.NowMs() - start, 200) << "ten steps of at least 20 ms";
}

// Setting LeavingTable during the first wait stops the zoom before the panel is shown: it keeps
// the first step's size at the button's left.
TEST_F(MatchPanelControlsTest, ALeaveDuringTheZoomLeavesThePanelHiddenAtItsLastStep) {
    p.ImgShowMatch.Move(900, 50);
    table.waits.DuringNextWait([&] { table.state.match.LeavingTable = true; });
    c.ImgShowMatch_MouseDown();
    EXPECT_TRUE(p.Pic_matchDetail.isHidden());
    EXPECT_NEAR(p.Pic_matchDetail.Width(), 62, 1e-4) << "stopped in the first step";
    EXPECT_DOUBLE_EQ(p.Pic_matchDetail.Left(), 900);
    // The guard is free again.
    table.state.match.LeavingTable = false;
    // With the flag cleared, a new press opens the panel again, so a stopped zoom does not leave
    // the opening blocked.
    c.ImgShowMatch_MouseDown();
    EXPECT_FALSE(p.Pic_matchDetail.isHidden());
}

TEST_F(MatchPanelControlsTest, CloseButtonsAndEscHideTheirPanel) {
    // Index 0 is the list panel and 1 the ranking; the close button's index selects which one it
    // hides.
    for (int index : {0, 1}) {
        PictureBox& panel = index == 0 ? p.Pic_matchDetail : p.Pic_sortDetail;
        panel.show();
        c.ImgCloseList_Click(index);
        EXPECT_TRUE(panel.isHidden()) << index;
        panel.show();
        // Keys go to the panel itself; only Esc closes it.
        QTest::keyClick(&panel, Qt::Key_A);
        EXPECT_FALSE(panel.isHidden()) << "another key keeps panel " << index;
        QTest::keyClick(&panel, Qt::Key_Escape);
        EXPECT_TRUE(panel.isHidden()) << "Esc closes panel " << index;
    }
}

// A click on the row's name label reads the row from the start label's tag and shows it only for a
// number naming an existing row with a definition.
TEST_F(MatchPanelControlsTest, RowClickShowsOnlyRowsOfTheListWithADefinition) {
    AddRun(5, 0);
    AddRun(6, 0).MatchIndex = 0;
    // Row 2 loses its definition in the shown list too, since AddRun's edit only changed CurMatch.
    table.state.tournament.CurMatchShow[2].MatchIndex = 0;
    const struct {
        QString tag;
        std::vector<int> shown;
    } cases[] = {{QStringLiteral("1"), {1}},
                 {QStringLiteral("2"), {}},
                 {QString(), {}},
                 {QStringLiteral("3"), {}},
                 {QStringLiteral("x"), {}}};
    p.LblMathName[1].show();
    for (const auto& row : cases) {
        shownRows.clear();
        p.LblMathStart[1].setTag(row.tag);
        QTest::mouseClick(&p.LblMathName[1], Qt::LeftButton);
        EXPECT_EQ(shownRows, row.shown) << row.tag.toStdString();
    }
}

// Sign-up takes the row from the name label's tag, sends message type 72 with that run's id in
// bytes 16 to 19, then disables the button and gives it the row as tag and its locked image.
TEST_F(MatchPanelControlsTest, SignUpGoesToTheRunOnTheCard) {
    AddRun(5, 0);
    AddRun(0x01020304, 0);
    p.LblShowName.setTag(QStringLiteral("2"));
    p.ImgSign.setEnabled(true);
    c.ImgSign_Click();
    const std::vector<GamePacket> sent = Sent();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(MessageType(sent[0]), 72);
    EXPECT_EQ(CIdOf(sent[0]), 0x01020304);
    EXPECT_FALSE(p.ImgSign.isEnabled());
    EXPECT_EQ(p.ImgSign.Tag(), QStringLiteral("2"));
    EXPECT_EQ(ImageOf(p.ImgSign.Picture()), ResourceImage(544));

    // A row past the two runs, row 0 and an empty tag each send nothing.
    for (const QString& tag : {QStringLiteral("3"), QStringLiteral("0"), QString()}) {
        p.LblShowName.setTag(tag);
        c.ImgSign_Click();
        EXPECT_TRUE(Sent().empty()) << "no row " << tag.toStdString();
    }
}

// Moving over a button gives it tag 1 and its hover image; moving over bare panel area puts it
// back to tag 0 and its normal image.
TEST_F(MatchPanelControlsTest, ButtonsTakeTheirHoverLookUntilThePointerMovesOverThePanel) {
    for (ImageControl* button :
         {&p.ImgSign, &p.ImgMatch[0], &p.ImgUppage[0], &p.ImgRefresh, &p.ImgDownpage[1]}) {
        button->show();
        button->setEnabled(true);
    }
    const struct {
        PictureBox* panel;
        ImageControl* button;
        int hover;
        int normal;
    } cases[] = {
        {&p.Pic_matchDetail, &p.ImgSign, 528, 527},
        {&p.Pic_matchDetail, &p.ImgMatch[0], 523, 522},
        {&p.Pic_matchDetail, &p.ImgUppage[0], 536, 535},
        {&p.Pic_matchDetail, &p.ImgCloseList[0], 515, 514},
        {&p.Pic_sortDetail, &p.ImgRefresh, 553, 552},
        {&p.Pic_sortDetail, &p.ImgDownpage[1], 533, 532},
        {&p.Pic_sortDetail, &p.ImgCloseList[1], 515, 514},
    };
    for (const auto& step : cases) {
        step.panel->show();
        // The point must be found by search because labels cover parts of the buttons.
        MoveAt(*step.panel, PointOver(*step.panel, step.button));
        EXPECT_EQ(step.button->Tag(), QStringLiteral("1")) << step.hover;
        EXPECT_EQ(ImageOf(step.button->Picture()), ResourceImage(step.hover));
        MoveAt(*step.panel, PointOver(*step.panel, step.panel));
        EXPECT_EQ(step.button->Tag(), QStringLiteral("0")) << step.normal;
        EXPECT_EQ(ImageOf(step.button->Picture()), ResourceImage(step.normal));
    }

    // A locked button keeps its disabled look when the pointer crosses the panel.
    AddRun(9, 1);
    p.ListSort.setTag(QStringLiteral("9"));
    // The click locks the refresh button (tag 2), and the following move over the panel does not
    // give it back its normal look.
    c.ImgRefresh_Click();
    MoveAt(p.Pic_sortDetail, PointOver(p.Pic_sortDetail, &p.Pic_sortDetail));
    EXPECT_EQ(p.ImgRefresh.Tag(), QStringLiteral("2"));
    EXPECT_EQ(ImageOf(p.ImgRefresh.Picture()), ResourceImage(554));
}

// The pointer leaving a button of the tournament for the bare table surface puts it back to its
// normal look: the slide button in the look of the tournament button's side, the panels' close
// buttons always, the paging and refresh buttons only while their panel is open.
TEST_F(MatchPanelControlsTest, ThePointerOnTheSurfacePutsTheTournamentButtonsBack) {
    // One bare point is found up front and reused for every move off a button.
    PictureBox& surface = table.form.Pic1;
    const QPoint bare = PointOver(surface, &surface);
    // The tag is checked as 1 before leaving, so the later check of 0 shows the surface move reset
    // it.
    const auto hoverThenSurface = [&](ImageControl& button) {
        QWidget& parent = *button.parentWidget();
        MoveAt(parent, PointOver(parent, &button));
        EXPECT_EQ(button.Tag(), QStringLiteral("1"));
        MoveAt(surface, bare);
    };

    p.ImgOpenMatchBtn.show();
    p.ImgOpenMatchBtn.setEnabled(true);
    // The slide button's normal image follows whether the tournament button is shown, as the slide
    // test also shows.
    for (const bool buttonShown : {false, true}) {
        p.ImgShowMatch.setVisible(buttonShown);
        hoverThenSurface(p.ImgOpenMatchBtn);
        EXPECT_EQ(p.ImgOpenMatchBtn.Tag(), QStringLiteral("0")) << buttonShown;
        EXPECT_EQ(ImageOf(p.ImgOpenMatchBtn.Picture()), ResourceImage(buttonShown ? 564 : 562));
    }

    for (ImageControl* button :
         {&p.ImgUppage[0], &p.ImgDownpage[0], &p.ImgUppage[1], &p.ImgDownpage[1], &p.ImgRefresh}) {
        button->show();
        button->setEnabled(true);
    }
    const struct {
        PictureBox* panel;
        ImageControl* button;
        int normal;
    } cases[] = {
        {&p.Pic_matchDetail, &p.ImgCloseList[0], 514}, {&p.Pic_matchDetail, &p.ImgUppage[0], 535},
        {&p.Pic_matchDetail, &p.ImgDownpage[0], 538},  {&p.Pic_sortDetail, &p.ImgCloseList[1], 514},
        {&p.Pic_sortDetail, &p.ImgUppage[1], 529},     {&p.Pic_sortDetail, &p.ImgDownpage[1], 532},
        {&p.Pic_sortDetail, &p.ImgRefresh, 552},
    };
    // Each panel is hidden again after its case, so a later case's panel is the only one open.
    for (const auto& step : cases) {
        step.panel->show();
        hoverThenSurface(*step.button);
        EXPECT_EQ(step.button->Tag(), QStringLiteral("0")) << step.normal;
        EXPECT_EQ(ImageOf(step.button->Picture()), ResourceImage(step.normal));
        step.panel->hide();
    }

    // A paging button of a closed panel keeps its look; a close button does not.
    p.Pic_matchDetail.show();
    for (ImageControl* button : {&p.ImgUppage[0], &p.ImgCloseList[0]}) {
        MoveAt(p.Pic_matchDetail, PointOver(p.Pic_matchDetail, button));
        ASSERT_EQ(button->Tag(), QStringLiteral("1"));
    }
    p.Pic_matchDetail.hide();
    MoveAt(surface, bare);
    EXPECT_EQ(p.ImgUppage[0].Tag(), QStringLiteral("1"));
    EXPECT_EQ(p.ImgCloseList[0].Tag(), QStringLiteral("0"));

    // The table's tournament and ranking buttons lose their hover look too.
    for (inode_pic* button : {&p.ImgShowMatch, &p.ImgShowSort}) {
        button->show();
        button->setEnabled(true);
        MoveAt(surface, PointOver(surface, button));
        ASSERT_EQ(button->iState(), 1);
        MoveAt(surface, bare);
        EXPECT_EQ(button->iState(), 0);
        button->hide();
    }
}

// Refresh finds the run by the ranking's tag, sends message type 79 with its id only while CMstate
// is 1, stores the clock time as the request tick, clears the first info label's tag and locks the
// button.
TEST_F(MatchPanelControlsTest, RefreshAsksOnlyForARunningRunAndLocksTheButton) {
    MatchRun& run = AddRun(9, 1);
    p.ListSort.setTag(QStringLiteral("9"));
    p.LblSortInfo[0].setTag(QStringLiteral("2"));
    p.ImgRefresh.setEnabled(true);
    // Advancing first makes the stored tick 5000 rather than an ambiguous zero.
    table.clock.Advance(5000);
    c.ImgRefresh_Click();
    const std::vector<GamePacket> sent = Sent();
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(MessageType(sent[0]), 79);
    EXPECT_EQ(CIdOf(sent[0]), 9);
    EXPECT_EQ(table.state.tournament.SortRequestTick, 5000);
    EXPECT_TRUE(p.LblSortInfo[0].Tag().isEmpty());
    EXPECT_FALSE(p.ImgRefresh.isEnabled());
    EXPECT_EQ(p.ImgRefresh.Tag(), QStringLiteral("2"));
    EXPECT_EQ(ImageOf(p.ImgRefresh.Picture()), ResourceImage(554));

    run.CMstate = 0;
    // The handler is called directly, past the disabled button; neither the ended run nor a tag
    // naming no run sends anything.
    c.ImgRefresh_Click();
    p.ListSort.setTag(QStringLiteral("8"));
    run.CMstate = 1;
    c.ImgRefresh_Click();
    EXPECT_TRUE(Sent().empty()) << "a run not under way, or not the ranking's run";
}

// Opening the ranking of a running run sends one request and locks refresh; while the request tick
// is non-zero, reopening sends nothing.
TEST_F(MatchPanelControlsTest, OpeningTheRankingAsksOnceWhileTheLockHolds) {
    MatchRun& run = AddRun(9, 1);
    // Entry 0 is left empty, so places start at 1.
    run.RankRows = {{}, {QStringLiteral("甲"), 300}, {QStringLiteral("乙"), 120}};
    run.MyScore = 120;
    run.MyPlace = 2;
    p.ListSort.setTag(QStringLiteral("9"));
    p.Pic_matchDetail.show();
    c.ImgShowSort_MouseDown();
    EXPECT_EQ(Sent().size(), 1U);
    EXPECT_TRUE(p.Pic_matchDetail.isHidden()) << "opening the ranking closes the list";
    // The gap to first place: 300 − 120 = 180.
    EXPECT_EQ(p.LblSortInfo[2].Caption(), QStringLiteral("180"));
    EXPECT_EQ(p.LblSortInfo[4].Caption(), QStringLiteral("比赛规则：打满十局"));
    EXPECT_EQ(p.LblSortTime.Caption(), QStringLiteral("20:00:00"));
    EXPECT_FALSE(p.ImgRefresh.isHidden());
    EXPECT_FALSE(p.ImgRefresh.isEnabled());
    // Two places fit on one page, so the paging buttons stay hidden.
    EXPECT_TRUE(p.ImgUppage[1].isHidden()) << "one page: no paging";

    // The first press closes the open ranking, the second reopens it.
    c.ImgShowSort_MouseDown();
    c.ImgShowSort_MouseDown();
    EXPECT_TRUE(Sent().empty()) << "the lock still holds";

    // Messages 75 and 78 clear the lock: the next opening asks again.
    table.state.tournament.SortRequestTick = 0;
    c.ImgShowSort_MouseDown();
    c.ImgShowSort_MouseDown();
    EXPECT_EQ(Sent().size(), 1U);
}

// An ended run sends nothing, clears the request tick, hides refresh and shows the time of its
// last ranking.
TEST_F(MatchPanelControlsTest, AnEndedRunShowsItsLastRankingWithoutAsking) {
    AddRun(9, 0);
    p.ListSort.setTag(QStringLiteral("9"));
    table.state.tournament.SortRequestTick = 77;
    c.ImgShowSort_MouseDown();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(table.state.tournament.SortRequestTick, 0);
    EXPECT_TRUE(p.ImgRefresh.isHidden());
    EXPECT_EQ(p.LblSortTime.Caption(), QStringLiteral("19:00:00"));
    // With no places there is nothing to subtract, so the gap reads 0.
    EXPECT_EQ(p.LblSortInfo[2].Caption(), QStringLiteral("0")) << "no rows: no gap";
}

// 26 entries with an empty entry 0 make 25 places, three pages of ten; paging up on the first page
// and down on the last keep the page.
TEST_F(MatchPanelControlsTest, RankingPagesStepByTenAndStopAtTheEnds) {
    MatchRun& run = AddRun(9, 0);
    run.RankRows.resize(26);
    p.ListSort.setTag(QStringLiteral("9"));
    c.ImgShowSort_MouseDown();
    EXPECT_EQ(p.LblShowPage[1].Caption(), QStringLiteral("1/3"));
    EXPECT_FALSE(p.ImgDownpage[1].isHidden());
    const struct {
        bool next;
        const char* pager;
    } steps[] = {{false, "1/3"}, {true, "2/3"}, {true, "3/3"}, {true, "3/3"}, {false, "2/3"}};
    for (const auto& step : steps) {
        if (step.next)
            c.ImgDownpage_Click(1);
        else
            c.ImgUppage_Click(1);
        EXPECT_EQ(p.LblShowPage[1].Caption(), QString::fromLatin1(step.pager));
    }
}

TEST_F(MatchPanelControlsTest, ListPagingStaysWithinThePages) {
    // The tag here is the page count; the list panel's tag holds the current page.
    p.LblShowPage[0].setTag(QStringLiteral("2"));
    const struct {
        const char* page;
        bool next;
        std::vector<int> built;
    } cases[] = {{"1", false, {}}, {"1", true, {2}}, {"2", true, {}}, {"2", false, {1}}};
    for (const auto& step : cases) {
        builtPages.clear();
        p.Pic_matchDetail.setTag(QString::fromLatin1(step.page));
        if (step.next)
            c.ImgDownpage_Click(0);
        else
            c.ImgUppage_Click(0);
        EXPECT_EQ(builtPages, step.built) << step.page << step.next;
    }
}

// Press, move and release arrive in panel coordinates, so the pointer's offset from the press
// point is added to the panel's place.
TEST_F(MatchPanelControlsTest, DragMovesOnlyPastTheThresholdAndReleaseAlwaysMoves) {
    for (PictureBox* panel : {&p.Pic_matchDetail, &p.Pic_sortDetail}) {
        panel->Move(100, 100);
        c.Panel_MouseDown(*panel, 1, 50, 50);
        // An offset of 4 on both axes stays below the threshold; 5 on x passes it and moves the
        // panel by those 5.
        c.Panel_MouseMove(*panel, 1, 54, 46);
        EXPECT_DOUBLE_EQ(panel->Left(), 100) << "4 pixels do not move it";
        c.Panel_MouseMove(*panel, 1, 55, 50);
        EXPECT_DOUBLE_EQ(panel->Left(), 105);
        EXPECT_DOUBLE_EQ(panel->Top(), 100);
        c.Panel_MouseMove(*panel, 2, 80, 80);
        EXPECT_DOUBLE_EQ(panel->Left(), 105) << "only the left button drags";
        // Release moves by its own offset from the press point, (2, 3), even below the threshold:
        // 105 + 2 and 100 + 3.
        c.Panel_MouseUp(*panel, 1, 52, 53);
        EXPECT_DOUBLE_EQ(panel->Left(), 107);
        EXPECT_DOUBLE_EQ(panel->Top(), 103);
        c.Panel_MouseMove(*panel, 1, 90, 90);
        EXPECT_DOUBLE_EQ(panel->Left(), 107) << "released: no drag";
    }
}

TEST_F(MatchPanelControlsTest, SlideButtonShowsAndHidesTheTournamentButton) {
    // The button's left is set from the table's x layout scale, while the 94 gap beside it is not
    // scaled.
    const double scale = table.state.table.LayoutScaleX;
    p.ImgShowMatch.hide();
    c.ImgOpenMatchBtn_MouseUp();
    EXPECT_FALSE(p.ImgShowMatch.isHidden());
    EXPECT_DOUBLE_EQ(p.ImgShowMatch.Left(), 3 * scale);
    EXPECT_DOUBLE_EQ(p.ImgOpenMatchBtn.Left(), 3 * scale + 94);
    EXPECT_EQ(ImageOf(p.ImgOpenMatchBtn.Picture()), ResourceImage(564));
    // A move over the slide button gives it its hover image.
    c.ImgOpenMatchBtn_MouseMove();
    EXPECT_EQ(ImageOf(p.ImgOpenMatchBtn.Picture()), ResourceImage(565));
    c.ImgOpenMatchBtn_MouseUp();
    EXPECT_TRUE(p.ImgShowMatch.isHidden());
    EXPECT_DOUBLE_EQ(p.ImgOpenMatchBtn.Left(), 3 * scale);
    EXPECT_EQ(ImageOf(p.ImgOpenMatchBtn.Picture()), ResourceImage(562));
}

// The ranking page's arithmetic: which places a page holds and the texts beside it.
TEST(DrawSortList, PagesAndFirstPlace) {
    const struct {
        int ranks;
        int first;
        int corrected;
        const char* pager;
        bool paged;
    } cases[] = {{25, 1, 1, "1/3", true},   {25, 21, 21, "3/3", true}, {25, 31, 21, "3/3", true},
                 {25, 25, 21, "3/3", true}, {25, 15, 21, "3/3", true}, {10, 1, 1, "1/1", false},
                 {10, 10, 1, "1/1", false}, {11, 11, 11, "2/2", true}, {25, -9, 1, "1/3", true}};
    PictureBox pic(nullptr);
    pic.resize(620, 400);
    for (const auto& c : cases) {
        // One entry more than the places, as entry 0 is left unused.
        std::vector<MatchRankRow> rows(static_cast<size_t>(c.ranks + 1));
        QString page, pages, pager;
        int first = c.first;
        EXPECT_EQ(DrawSortList(pic, {}, RankPageLayout{}, rows, page, pages, pager, first),
                  c.paged);
        EXPECT_EQ(first, c.corrected) << c.ranks << " from " << c.first;
        EXPECT_EQ(pager, QString::fromLatin1(c.pager)) << c.ranks << " from " << c.first;
    }
}

// With only the empty entry 0 there are no places: the picture becomes the background and the
// texts and first place are left as they were.
TEST(DrawSortList, NoRanksClearsThePageAndKeepsTheTexts) {
    PictureBox pic(nullptr);
    QPixmap background(620, 400);
    background.fill(Qt::darkBlue);
    pic.setPicture(QPixmap(10, 10));
    QString page = QStringLiteral("2"), pages = QStringLiteral("3"), pager = QStringLiteral("2/3");
    int first = 11;
    EXPECT_FALSE(DrawSortList(pic, background, RankPageLayout{}, {MatchRankRow{}}, page, pages,
                              pager, first));
    EXPECT_EQ(ImageOf(pic.Picture()), ImageOf(background));
    EXPECT_EQ(pager, QStringLiteral("2/3"));
    EXPECT_EQ(first, 11);
}

// Colour of the pixels of a rank's line in the first column: the first three in their own
// colours, the later ones white.
TEST(DrawSortList, RanksTakeTheirColours) {
    PictureBox pic(nullptr);
    QPixmap background(620, 400);
    background.fill(Qt::black);
    // Six entries with entry 0 unused give five places.
    std::vector<MatchRankRow> rows(6, MatchRankRow{QStringLiteral("x"), 1});
    QString page, pages, pager;
    int first = 1;
    const RankPageLayout layout;
    DrawSortList(pic, background, layout, rows, page, pages, pager, first);
    const QImage image = ImageOf(pic.Picture());
    const auto lineColours = [&](int k) {
        QSet<QRgb> colours;
        // Line k lies one row height below the previous one, with the first place at RankTop plus
        // one row height.
        const int top = static_cast<int>(layout.RankTop) + layout.RankRowHeight * (k + 1);
        for (int y = top; y < top + layout.RankRowHeight; ++y)
            for (int x = 25; x < 80; ++x)
                if (image.pixel(x, y) != qRgb(0, 0, 0))
                    colours.insert(image.pixel(x, y));
        return colours;
    };
    const QRgb expected[] = {qRgb(255, 229, 0), qRgb(3, 255, 0), qRgb(0, 254, 255),
                             qRgb(255, 255, 255), qRgb(255, 255, 255)};
    for (int k = 0; k < 5; ++k)
        EXPECT_TRUE(lineColours(k).contains(expected[k])) << "rank " << k + 1;
    // With five places, nothing but background is drawn on the line checked here.
    EXPECT_TRUE(lineColours(6).isEmpty()) << "nothing after the last rank";
}

} // namespace
} // namespace corvana::test
