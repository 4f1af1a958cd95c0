/*
 * Builds and drives the emoticon picker: eight animated cells in a 4 by 2 grid over a drawn panel,
 * showing one page of emoticons at a time. Cell places come from CellRect, and the same rectangles
 * feed both the panel art and the cells. LoadPage fills cells with GIFs and ShowPage records the
 * page, updates the number label and enables the page buttons. A page change always runs
 * EmptyCells, then LoadPage, then ShowPage. The hover helpers use each button's tag, "0" or "1",
 * to swap its picture only once per entry or exit.
 */
#include "chat/forms/frm_biaoqing.h"

#include "chat/forms/emoticon_panel_art.h"
#include "chat/forms/emoticon_pictures.h"
#include "table/design_font.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

// Places in pixels of the panel.
constexpr int kCellLefts[] = {19, 99, 180, 260};
constexpr int kCellTops[] = {44, 127};
constexpr int kCellWidth = 70;
constexpr int kCellHeight = 72;
// Passed to every cell's setStretch.
constexpr int kFillCell = 2;
// Loop counts for setLoops: before the first Open the cells play once, and Open sets them to play
// without end.
constexpr int kOnePlay = 1;
constexpr int kPlayForever = 0;

// Picture resource numbers for one page button's three looks.
struct PageButtonLooks {
    quint16 normal;
    quint16 hover;
    quint16 disabled;
};
constexpr PageButtonLooks kPreviousLooks{1092, 1094, 1095};
constexpr PageButtonLooks kNextLooks{1096, 1098, 1099};

const QString kNormalTag = QStringLiteral("0");
const QString kHoverTag = QStringLiteral("1");

// Indexes 0 to 3 fill the top row and 4 to 7 the bottom, for example index 5 is at (99, 127).
QRect CellRect(int index) {
    return {kCellLefts[index % 4], kCellTops[index / 4], kCellWidth, kCellHeight};
}

std::array<QRect, frmBiaoqing::kCells> CellRects() {
    std::array<QRect, frmBiaoqing::kCells> rects;
    for (int i = 0; i < frmBiaoqing::kCells; ++i)
        rects[static_cast<size_t>(i)] = CellRect(i);
    return rects;
}

void ShowPageButton(ImageControl& button, bool enabled, const PageButtonLooks& looks) {
    button.setEnabled(enabled);
    LoadGifPicture(button, enabled ? looks.normal : looks.disabled);
}

// Only an enabled button still showing its normal look switches, so repeated mouse moves over it
// load the hover picture just once.
void HoverPageButton(ImageControl& button, const PageButtonLooks& looks) {
    if (!button.isEnabled() || button.Tag() != kNormalTag)
        return;
    button.setTag(kHoverTag);
    LoadGifPicture(button, looks.hover);
}

// Undoes HoverPageButton only for a button that is enabled and currently hovered, so moving over
// the panel does not keep reloading pictures.
void UnhoverPageButton(ImageControl& button, const PageButtonLooks& looks) {
    if (!button.isEnabled() || button.Tag() != kHoverTag)
        return;
    button.setTag(kNormalTag);
    LoadGifPicture(button, looks.normal);
}

} // namespace

// All child controls are created with a Qt parent, this panel or its picture box, which owns and
// deletes them.
frmBiaoqing::frmBiaoqing(QWidget* mainWindow, TimerDriver* timers)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::NoButton), Pic_dynamicBQ(*new PictureBox(this)),
      Label_tishi(*new KitLabel(&Pic_dynamicBQ)), Lbl_Dcp(*new KitLabel(&Pic_dynamicBQ)),
      Cmd_Dpp(*new ImageControl(&Pic_dynamicBQ)), Cmd_Dnp(*new ImageControl(&Pic_dynamicBQ)),
      Img_dd(*new ImageControl(&Pic_dynamicBQ)) {
    const QString title = QStringLiteral("使用一次动态表情，扣除50金币");
    setWindowTitle(title);
    Pic_dynamicBQ.Place({0, 0, kWidth, kHeight});
    const auto cells = CellRects();
    // The panel art is drawn once, using the same cell rectangles the animated cells are placed on
    // below, so each frame lines up with its cell.
    Pic_dynamicBQ.setPicture(EmoticonPanelArt({kWidth, kHeight}, title, cells));
    Label_tishi.setCaption(title);
    Label_tishi.hide();
    Img_dd.hide();

    for (int i = 0; i < kCells; ++i) {
        ucAniGIF* cell = new ucAniGIF(&Pic_dynamicBQ, timers);
        cell->setStretch(kFillCell);
        const QRect& place = cells[static_cast<size_t>(i)];
        cell->Place({static_cast<double>(place.x()), static_cast<double>(place.y()),
                     static_cast<double>(place.width()), static_cast<double>(place.height())});
        cell->setCursor(Qt::PointingHandCursor);
        cell->show();
        // i is captured by value, so each cell reports its own index from 0 to 7 rather than the
        // last value of the loop.
        connect(cell, &ucAniGIF::Click, this, [this, i] { emit EmoticonClicked(i); });
        ucAni_DBQ[static_cast<size_t>(i)] = cell;
    }

    Lbl_Dcp.Place({280, 18, 17, 17});
    Lbl_Dcp.setFont(DesignFont(10.5));
    Lbl_Dcp.setAlignment(Qt::AlignCenter);
    Lbl_Dcp.setStyleSheet(QStringLiteral("color: %1").arg(QColor(kEmoticonPanelTitleText).name()));
    Cmd_Dpp.Move(246, 15);
    Cmd_Dnp.Move(298, 15);
    for (ImageControl* button : {&Cmd_Dpp, &Cmd_Dnp}) {
        button->setTag(kNormalTag);
        button->setCursor(Qt::PointingHandCursor);
    }
    LoadGifPicture(Cmd_Dpp, kPreviousLooks.disabled);
    LoadGifPicture(Cmd_Dnp, kNextLooks.normal);

    // Page 1 is loaded and set up directly here, the same state ShowPage(1) would leave, but with
    // the cells playing only once.
    LoadPage(1);
    for (ucAniGIF* cell : ucAni_DBQ)
        cell->setLoops(kOnePlay);
    EmoticonPage_ = 1;
    Lbl_Dcp.setCaption(QStringLiteral("1"));
    Cmd_Dpp.setEnabled(false);
}

// For example page 3, index 1 gives 2 * 8 + 1 + 1 = 18, and index 2 gives 19, which is outside the
// emoticon range.
int frmBiaoqing::EmoticonNumberAt(int index) const {
    return (EmoticonPage_ - 1) * kCells + index + 1;
}

void frmBiaoqing::EmptyCells() {
    for (ucAniGIF* cell : ucAni_DBQ)
        cell->setAnimatedGIF({});
}

// Stops at the first number outside 1 to 18. On page 3 only cells 0 and 1 are loaded and cells 2
// to 7 keep what they held, which is why page changes call EmptyCells first.
void frmBiaoqing::LoadPage(int page) {
    for (int i = 0; i < kCells; ++i) {
        const int number = (page - 1) * kCells + i + 1;
        if (!IsEmoticonNumber(number))
            break;
        ucAni_DBQ[static_cast<size_t>(i)]->LoadAnimatedGIF_Array(EmoticonPicture(number));
    }
}

// Always restarts on page 1, whatever page was shown when the window was last closed.
void frmBiaoqing::Open() {
    Pic_dynamicBQ.show();
    Img_dd.setEnabled(false);
    LoadPage(1);
    for (ucAniGIF* cell : ucAni_DBQ)
        cell->setLoops(kPlayForever);
    // Both page buttons also take page 1's looks, so a closing on a later page leaves no grey
    // next button behind an enabled one.
    for (ImageControl* button : {&Cmd_Dpp, &Cmd_Dnp})
        button->setTag(kNormalTag);
    ShowPage(1);
}

// The kit reports clicks on disabled controls too: a disabled page button takes none, so the
// page buttons never walk past the first or the last page.
void frmBiaoqing::Cmd_Dnp_Click() {
    if (!Cmd_Dnp.isEnabled())
        return;
    // Blanking first leaves no GIF from the previous page in cells the next page does not fill.
    EmptyCells();
    LoadPage(EmoticonPage_ + 1);
    // EmoticonPage_ still holds the old page here, so LoadPage and ShowPage both receive the same
    // new page number.
    ShowPage(EmoticonPage_ + 1);
}

void frmBiaoqing::Cmd_Dpp_Click() {
    if (!Cmd_Dpp.isEnabled())
        return;
    EmptyCells();
    LoadPage(EmoticonPage_ - 1);
    ShowPage(EmoticonPage_ - 1);
}

// The previous button is enabled above page 1 and the next button below page 3, so page 3 shows
// previous enabled and next disabled.
void frmBiaoqing::ShowPage(int page) {
    EmoticonPage_ = page;
    Lbl_Dcp.setCaption(QString::number(page));
    ShowPageButton(Cmd_Dpp, page > 1, kPreviousLooks);
    ShowPageButton(Cmd_Dnp, page < kPages, kNextLooks);
}

void frmBiaoqing::Cmd_Dpp_MouseMove() {
    HoverPageButton(Cmd_Dpp, kPreviousLooks);
}

void frmBiaoqing::Cmd_Dnp_MouseMove() {
    HoverPageButton(Cmd_Dnp, kNextLooks);
}

// Moving over the panel outside the buttons restores any hovered button to its normal look.
void frmBiaoqing::Pic_dynamicBQ_MouseMove() {
    UnhoverPageButton(Cmd_Dpp, kPreviousLooks);
    UnhoverPageButton(Cmd_Dnp, kNextLooks);
}

} // namespace corvana
