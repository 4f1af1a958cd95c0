/*
 * Drives the goods window. It pages the player's goods stacks into kCellsPerPage cells, shows the
 * chosen goods' name, picture and description, and opens and places the window from the goods
 * button. The page number lives in the window's Tag and in the caption "current/total". Each
 * cell's Tag holds its catalogue index, empty for an unused cell, and the Tag of LblNum[0] holds
 * the index of the goods whose details are shown. ShowCurrentPage redraws from the Tag and also
 * serves as the pump's redraw after a picture arrives. Form_Load starts the pump.
 */
#include "shop/goods_window.h"

#include "state/client_state.h"
#include "table/main_form.h"
#include "table/prize_bar_place.h"
#include "table/side_windows.h"
#include "table/table_pictures.h"

#include <QStringList>
#include <QTextDocument>
#include <algorithm>

namespace corvana {
namespace {

constexpr quint16 kBankHover = 458;
constexpr int kPerPage = FrmGoods::kCellsPerPage;

} // namespace

GoodsWindow::GoodsWindow(ClientState& state, MainForm& form, SideWindowRegistry& windows,
                         FetchService& fetch, FaultTrap& trap, HookCheck& hooks,
                         TimerDriver* timers)
    : state_(state), form_(form), window_(&form, timers), steps_(hooks),
      pump_(state, fetch, window_.Timer1, trap, [this] { ShowCurrentPage(); }) {
    windows.Join(SideWindowId::FrmGoods, window_);
}

void GoodsWindow::Form_Load() {
    pump_.Start();
}

const GoodsEntry& GoodsWindow::Entry(int e) const {
    const std::vector<GoodsEntry>& info = state_.goods.GoodsInfo;
    // An index out of range falls back to slot 0, the default entry, so a stack with an unknown
    // catalogue index still draws.
    return e > 0 && e < static_cast<int>(info.size()) ? info[static_cast<size_t>(e)] : info[0];
}

void GoodsWindow::ClearWindow() {
    // Runs from 0 to kPerPage, because cell 0 is the detail picture and LblNum[0] its name. That
    // name label is emptied but not hidden.
    for (int cell = 0; cell <= kPerPage; ++cell) {
        ImageControl& picture = window_.iPic1[cell];
        picture.setPicture({});
        picture.setToolTip({});
        picture.setTag({});
        picture.hide();
        window_.LblNum[cell].clear();
        if (cell > 0)
            window_.LblNum[cell].hide();
    }
    window_.LblshowPage.clear();
    for (int index : {FrmGoods::kPrevious, FrmGoods::kNext})
        window_.ImgPage[index].hide();
    window_.LblshowPage.hide();
    window_.ImgSelected.hide();
    window_.ImageExchange.hide();
    window_.RTBGoodsDes.clear();
    // Clearing the name's Tag makes iPic1_Click refill the details on the next selection, even for
    // the same goods.
    window_.LblNum[0].setTag({});
}

void GoodsWindow::ShowGoodsPage(qint16 page) {
    ClearWindow();
    const std::vector<OwnedGoods>& stacks = state_.goods.MyGoodsStacks;
    const int n = static_cast<int>(stacks.size());
    int shown = std::max<int>(page, 1);
    // Steps back to the last page that holds a stack. Example, if a page held 8 cells: with 10
    // stacks, page 5 drops to page 2. With no stacks the window stays cleared and its Tag
    // unchanged.
    while ((shown - 1) * kPerPage + 1 > n) {
        if (shown <= 1)
            return;
        --shown;
    }
    window_.setTag(QString::number(shown));
    for (int cell = 1; cell <= kPerPage; ++cell) {
        const int s = (shown - 1) * kPerPage + cell;
        const OwnedGoods& stack = stacks[static_cast<size_t>(s - 1)];
        const int e = stack.CatIndex;
        const GoodsEntry& entry = Entry(e);
        ImageControl& picture = window_.iPic1[cell];
        picture.setPicture(entry.HasPic ? QPixmap::fromImage(entry.Pic) : QPixmap());
        window_.LblNum[cell].setCaption(QString::number(stack.Count));
        // A tooltip renders markup; the catalogue's names are shown as they are written.
        picture.setToolTip(Qt::convertFromPlainText(entry.na));
        picture.setTag(QString::number(e));
        // The last stack ends the loop, so the cells after it keep the empty caption and Tag set
        // by ClearWindow.
        if (s >= n)
            break;
    }
    // Rounded up: 10 stacks at 8 per page give 2 pages.
    const int pages = (n + kPerPage - 1) / kPerPage;
    window_.LblshowPage.setCaption(QStringLiteral("%1/%2").arg(shown).arg(pages));
    for (int index : {FrmGoods::kPrevious, FrmGoods::kNext})
        window_.ImgPage[index].show();
    window_.LblshowPage.show();
    for (int cell = 1; cell <= kPerPage; ++cell) {
        // Each shown stack sets a caption, even "0", so an empty caption marks an unused cell.
        if (window_.LblNum[cell].Caption().isEmpty())
            continue;
        window_.LblNum[cell].show();
        window_.iPic1[cell].show();
    }
    // The first cell always holds a stack here, because the loop above steps back to a filled
    // page.
    selectOneGoods(1);
}

void GoodsWindow::ShowCurrentPage() {
    bool ok = false;
    const int page = window_.Tag().toInt(&ok);
    // A Tag that is not a number, as before the first page is shown, gives page 0, which
    // ShowGoodsPage raises to 1. The clamp keeps the cast within qint16.
    ShowGoodsPage(ok ? static_cast<qint16>(std::clamp(page, 0, 0x7FFF)) : qint16(0));
}

void GoodsWindow::selectOneGoods(int index) {
    iPic1_Click(index);
}

void GoodsWindow::iPic1_Click(int index) {
    // Index 0, the detail picture, cannot be selected.
    if (index < 1 || index > FrmGoods::kCells)
        return;
    const ImageControl& cell = window_.iPic1[index];
    if (cell.Tag().isEmpty())
        return;
    KitLabel& name = window_.LblNum[0];
    // The details are refilled only when a different goods is chosen; the frame moves on every
    // click.
    if (name.Tag() != cell.Tag()) {
        const GoodsEntry& entry = Entry(cell.Tag().toInt());
        name.setTag(cell.Tag());
        name.setCaption(entry.na);
        window_.ShowDescription(entry.des);
        window_.ImageExchange.setVisible(entry.exchange != 0);
        ImageControl& detail = window_.iPic1[0];
        detail.setPicture(entry.HasPic ? QPixmap::fromImage(entry.Pic) : QPixmap());
        detail.show();
    }
    const int margin = FrmGoods::kFrameMargin;
    // Places the frame kFrameMargin outside the cell's left and top edges.
    window_.ImgSelected.Move(cell.Left() - margin, cell.Top() - margin);
    window_.ImgSelected.show();
}

void GoodsWindow::LblNum_Click(int index) {
    iPic1_Click(index);
}

void GoodsWindow::ImgPage_Click(int index) {
    const QStringList parts = window_.LblshowPage.Caption().split(u'/');
    // Works from the caption on screen rather than from the Tag; a caption that is not of the form
    // "a/b" does nothing.
    if (parts.size() != 2)
        return;
    const int current = parts[0].toInt();
    const int total = parts[1].toInt();
    if (index == FrmGoods::kNext && current < total)
        ShowGoodsPage(static_cast<qint16>(current + 1));
    else if (index == FrmGoods::kPrevious && current != 1)
        ShowGoodsPage(static_cast<qint16>(current - 1));
}

void GoodsWindow::ImageExchange_Click() {
    steps_.openExchangePage();
    window_.ImageExchange.setTag(QStringLiteral("0"));
}

void GoodsWindow::ImgClose_Click() {
    window_.hide();
    window_.ShowCloseNormal();
}

void GoodsWindow::Bank_Click() {
    // The button toggles the window: a second click hides it.
    if (window_.isVisible()) {
        window_.hide();
        return;
    }
    // Drawn before showing, so the window opens on the current stacks.
    ShowCurrentPage();
    // Placed only on the first opening; later openings keep the window wherever it was left.
    if (!placed_) {
        window_.CentreOverMain();
        window_.move(ClearOfActionButtons(form_, window_.frameGeometry()));
        placed_ = true;
    }
    window_.show();
    window_.raise();
}

void GoodsWindow::Bank_MouseMove() {
    // BankHover keeps the hover picture from being reloaded on every mouse move.
    if (state_.table.BankHover)
        return;
    LoadGifPicture(form_.Bank, kBankHover);
    state_.table.BankHover = true;
}

} // namespace corvana
