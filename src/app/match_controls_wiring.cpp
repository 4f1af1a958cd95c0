/*
 * Connects the tournament panels' controls to MatchPanelControls through the fault trap. The
 * controls that exist at construction are connected at once, and both panels' key and mouse events
 * are connected through one shared helper. A table-surface hover reset is added for the slide and
 * panel buttons. The match rows are connected later, from matchView's rowsBuilt hook, because the
 * panels build those rows after construction.
 */
#include "app/client_assembly.h"
#include "app/feature_wiring.h"

namespace corvana {
namespace {

// The rows exist only once the first initMatchUI has built them; each row's picture and
// labels all act as its start label.
void ConnectRows(ClientAssembly& app) {
    MatchPanels& p = app.matchPanels;
    MatchPanelControls& c = app.matchControls;
    // Rows run from 0 to UBound inclusive; with UBound 4, five rows are connected.
    for (int r = 0; r <= p.ImgMatch.UBound(); ++r) {
        // Tracking lets the row's hover fire without a button held.
        p.ImgMatch[r].setMouseTracking(true);
        // One lambda serves the picture and all four labels, so a click anywhere on row 2, its
        // name label included, calls LblMathStart_Click(2).
        const auto click = [&c, r] { c.LblMathStart_Click(r); };
        app.trap.Connect(&p.ImgMatch[r].Mouse(), &MouseEvents::Click, &p.ImgMatch[r], click,
                         "match row");
        app.trap.Connect(
            &p.ImgMatch[r].Mouse(), &MouseEvents::MouseMove, &p.ImgMatch[r],
            [&c, r] { c.ImgMatch_MouseMove(r); }, "match row hover");
        // The four label arrays share the row index r with ImgMatch.
        for (ControlArray<KitLabel>* labels :
             {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum})
            app.trap.Connect(&(*labels)[r].Mouse(), &MouseEvents::Click, &(*labels)[r], click,
                             "match row");
    }
}

// The panel itself is handed to each handler, so one MatchPanelControls method serves both detail
// panels; keys comes from the caller.
void ConnectPanel(ClientAssembly& app, PictureBox& panel, KeyEvents& keys) {
    MatchPanelControls& c = app.matchControls;
    // Moves then arrive with no button held too, and each handler gets the button to tell a drag
    // from a hover.
    panel.setMouseTracking(true);
    app.trap.Connect(
        &keys, &KeyEvents::KeyDown, &panel,
        [&c, &panel](qint16 key, qint16) { c.Panel_KeyDown(panel, key); }, "tournament panel key");
    // Press, move and release pass the button and coordinates on, and drop the second argument.
    app.trap.Connect(
        &panel.Mouse(), &MouseEvents::MouseDown, &panel,
        [&c, &panel](qint16 button, qint16, double x, double y) {
            c.Panel_MouseDown(panel, button, x, y);
        },
        "tournament panel press");
    app.trap.Connect(
        &panel.Mouse(), &MouseEvents::MouseMove, &panel,
        [&c, &panel](qint16 button, qint16, double x, double y) {
            c.Panel_MouseMove(panel, button, x, y);
        },
        "tournament panel move");
    app.trap.Connect(
        &panel.Mouse(), &MouseEvents::MouseUp, &panel,
        [&c, &panel](qint16 button, qint16, double x, double y) {
            c.Panel_MouseUp(panel, button, x, y);
        },
        "tournament panel release");
}

// index picks one of the two entries of each paging array; WireMatchPanelControls calls this with
// 0 and 1.
void ConnectPaging(ClientAssembly& app, int index) {
    MatchPanels& p = app.matchPanels;
    MatchPanelControls& c = app.matchControls;
    // All three buttons need tracking for their hover handlers below.
    for (ImageControl* button :
         {&p.ImgUppage[index], &p.ImgDownpage[index], &p.ImgCloseList[index]})
        button->setMouseTracking(true);
    app.trap.Connect(
        &p.ImgUppage[index].Mouse(), &MouseEvents::Click, &p.ImgUppage[index],
        [&c, index] { c.ImgUppage_Click(index); }, "previous page");
    app.trap.Connect(
        &p.ImgDownpage[index].Mouse(), &MouseEvents::Click, &p.ImgDownpage[index],
        [&c, index] { c.ImgDownpage_Click(index); }, "next page");
    app.trap.Connect(
        &p.ImgCloseList[index].Mouse(), &MouseEvents::Click, &p.ImgCloseList[index],
        [&c, index] { c.ImgCloseList_Click(index); }, "close panel");
    app.trap.Connect(
        &p.ImgUppage[index].Mouse(), &MouseEvents::MouseMove, &p.ImgUppage[index],
        [&c, index] { c.ImgUppage_MouseMove(index); }, "previous page hover");
    app.trap.Connect(
        &p.ImgDownpage[index].Mouse(), &MouseEvents::MouseMove, &p.ImgDownpage[index],
        [&c, index] { c.ImgDownpage_MouseMove(index); }, "next page hover");
    app.trap.Connect(
        &p.ImgCloseList[index].Mouse(), &MouseEvents::MouseMove, &p.ImgCloseList[index],
        [&c, index] { c.ImgCloseList_MouseMove(index); }, "close panel hover");
}

} // namespace

void WireMatchPanelControls(ClientAssembly& app) {
    MatchPanels& p = app.matchPanels;
    MatchPanelControls& c = app.matchControls;
    // These are different control types, so they are walked as QWidget to turn tracking on.
    for (QWidget* button : {&p.ImgOpenMatchBtn, &p.ImgSign, &p.ImgRefresh})
        button->setMouseTracking(true);
    app.trap.Connect(
        &p.ImgOpenMatchBtn.Mouse(), &MouseEvents::MouseMove, &p.ImgOpenMatchBtn,
        [&c] { c.ImgOpenMatchBtn_MouseMove(); }, "slide button hover");
    // The slide button acts on release, not on Click.
    app.trap.Connect(
        &p.ImgOpenMatchBtn.Mouse(), &MouseEvents::MouseUp, &p.ImgOpenMatchBtn,
        [&c] { c.ImgOpenMatchBtn_MouseUp(); }, "slide button");
    // ImgShowMatch and ImgShowSort use inode_pic's own MouseDown signal rather than a Mouse()
    // object.
    app.trap.Connect(
        &p.ImgShowMatch, &inode_pic::MouseDown, &p.ImgShowMatch,
        [&c] { c.ImgShowMatch_MouseDown(); }, "match panel button");
    app.trap.Connect(
        &p.ImgShowSort, &inode_pic::MouseDown, &p.ImgShowSort, [&c] { c.ImgShowSort_MouseDown(); },
        "ranking panel button");
    app.trap.Connect(
        &p.ImgSign.Mouse(), &MouseEvents::Click, &p.ImgSign, [&c] { c.ImgSign_Click(); },
        "sign-up");
    app.trap.Connect(
        &p.ImgRefresh.Mouse(), &MouseEvents::Click, &p.ImgRefresh, [&c] { c.ImgRefresh_Click(); },
        "ranking refresh");
    app.trap.Connect(
        &p.ImgSign.Mouse(), &MouseEvents::MouseMove, &p.ImgSign, [&c] { c.ImgSign_MouseMove(); },
        "sign-up hover");
    app.trap.Connect(
        &p.ImgRefresh.Mouse(), &MouseEvents::MouseMove, &p.ImgRefresh,
        [&c] { c.ImgRefresh_MouseMove(); }, "ranking refresh hover");
    ConnectPaging(app, 0);
    ConnectPaging(app, 1);
    // Whenever the table surface's hover resets run, the slide button and panel buttons are reset
    // too.
    app.table.surfaceHoverResets.Add([&c] {
        c.ResetSlideButtonFromSurface();
        c.ResetPanelButtonsFromSurface();
    });
    // Each panel gets its own key source from MatchPanelControls.
    ConnectPanel(app, p.Pic_matchDetail, c.MatchKeys());
    ConnectPanel(app, p.Pic_sortDetail, c.SortKeys());
    // The rows are built by the first InitMatchUI: connected right after it.
    app.matchView.rowsBuilt.Add([&app] { ConnectRows(app); });
}

} // namespace corvana
