/*
 * Builds the goods window "我的道具". It paints a background with sunken recesses at the eight page
 * cells. It loads twelve picture-and-count cells from templates 0, of which only the first eight
 * are on screen. Beside the cells sit a detail area with picture, name, read-only description and
 * exchange button; two page buttons with their label; and the close button. The hover handlers
 * swap the close and page buttons' pictures through "0" and "1" tags, and the surface's move
 * restores them. Filling cells, paging and clicks are left to the owner.
 */
#include "shop/forms/frm_goods.h"

#include "shop/forms/goods_art.h"
#include "table/design_font.h"
#include "table/table_pictures.h"

#include <QTextCursor>
#include <array>

namespace corvana {
namespace {

constexpr int kCellLefts[] = {32, 94, 156, 217};
constexpr int kCellTops[] = {51, 123, 194};
constexpr int kCountHeight = 14;
constexpr int kCountWidth = 49;
constexpr QRect kDetailPicture{334, 63, 48, 48};
constexpr DesignRect kName{293, 42, 130, 24};
constexpr QRect kDescription{296, 112, 121, 133};
constexpr QRect kDetailArea{288, 36, 140, 240};
constexpr QSize kExchangeSize{52, 22};
constexpr int kExchangeLeft = 368;
constexpr int kExchangeTop = 244;
constexpr int kCloseLeft = 410;
constexpr int kCloseTop = 9;
constexpr int kPageTop = 274;
constexpr int kPageLefts[] = {72, 176};
constexpr DesignRect kPageLabel{135, 274, 41, 17};

// Pictures: close and its look under the pointer; previous, next likewise.
constexpr quint16 kClose = 1119;
constexpr quint16 kCloseHover = 1120;
constexpr quint16 kPagePictures[2][2] = {{640, 641}, {642, 643}};

// The description's colours: the text shown, and whatever would be typed after it.
constexpr QRgb kDescriptionText = qRgb(254, 255, 255);
constexpr QRgb kDescriptionInput = qRgb(128, 64, 0);

const QString kNormal = QStringLiteral("0");
const QString kHover = QStringLiteral("1");

QRect CellRect(int cell) {
    // For cells 1 to 12, i / 4 stays within the three tops. For example, cell 6 has i = 5, so
    // column 1 and row 1 give (94, 123), with side 48.
    const int i = cell - 1;
    return {kCellLefts[i % 4], kCellTops[i / 4], FrmGoods::kCellSide, FrmGoods::kCellSide};
}

std::array<QRect, FrmGoods::kCellsPerPage> PageCells() {
    std::array<QRect, FrmGoods::kCellsPerPage> cells;
    for (int cell = 1; cell <= FrmGoods::kCellsPerPage; ++cell)
        cells[static_cast<size_t>(cell - 1)] = CellRect(cell);
    return cells;
}

void MakeButton(ImageControl& button) {
    button.setCursor(Qt::PointingHandCursor);
    button.setMouseTracking(true);
    // The surface under a button sees no move that lies on the button.
    button.setAttribute(Qt::WA_NoMousePropagation);
}

} // namespace

FrmGoods::FrmGoods(QWidget* mainWindow, TimerDriver* timers)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::LeftButton), iPic1(*new ImageControl(this)),
      LblNum(*new KitLabel(this)), RTBGoodsDes(*new QTextEdit(this)),
      ImageExchange(*new ImageControl(this)), ImgSelected(*new ImageControl(this)),
      ImgClose(*new ImageControl(this)), ImgPage(*new ImageControl(this)),
      LblshowPage(*new KitLabel(this)), Timer1(this, timers) {
    setWindowTitle(QStringLiteral("我的道具"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    // The cell rectangles are captured by value with the size, so the background is painted from
    // this same list.
    const std::array<QRect, kCellsPerPage> cells = PageCells();
    setBackground([size = size(), cells] {
        return GoodsBackground(size, cells, kDetailPicture, kDetailArea);
    });
    setMouseTracking(true);

    // The frame goes round the cell and its count, so the count stays readable.
    ImgSelected.setPicture(GoodsSelectionFrame(
        QSize(kCellSide + 2 * kFrameMargin, kCellSide + kCountHeight + 2 * kFrameMargin)));
    // The frame ignores the mouse, so clicks reach the cell beneath it.
    ImgSelected.setAttribute(Qt::WA_TransparentForMouseEvents);
    ImgSelected.hide();
    ImageExchange.setPicture(GoodsExchangeButton(kExchangeSize));
    ImageExchange.Move(kExchangeLeft, kExchangeTop);
    ImageExchange.setTag(kNormal);
    MakeButton(ImageExchange);
    ImageExchange.hide();

    // The description is read-only, frameless and transparent, so the painted detail area shows
    // through. Only vertical scrolling remains.
    RTBGoodsDes.setReadOnly(true);
    RTBGoodsDes.setFrameShape(QFrame::NoFrame);
    RTBGoodsDes.setGeometry(kDescription);
    RTBGoodsDes.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RTBGoodsDes.setFont(DesignFont(9));
    RTBGoodsDes.viewport()->setAutoFillBackground(false);
    RTBGoodsDes.setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    RTBGoodsDes.clear();

    // These template settings come before the loop so that each loaded cell copies them: stretch
    // for pictures, and centred 9-point text in the border colour for counts.
    iPic1[0].setStretch(true);
    iPic1[0].Place({double(kDetailPicture.x()), double(kDetailPicture.y()), kCellSide, kCellSide});
    LblNum[0].setAlignment(Qt::AlignCenter);
    LblNum[0].setFont(DesignFont(9));
    QPalette colours = LblNum[0].palette();
    colours.setColor(QPalette::WindowText, QColor(kInactiveBorder));
    LblNum[0].setPalette(colours);
    // The name's place is given to the template, and the loop below moves each loaded count to its
    // own cell.
    LblNum[0].Place(kName);
    for (int cell = 1; cell <= kCells; ++cell) {
        // Cells 9 to 12 lie below the grid's last row, where nothing is ever shown.
        const QRect place = cell <= kCellsPerPage
                                ? CellRect(cell)
                                : QRect(kCellLefts[(cell - 1) % 4], kHeight, kCellSide, kCellSide);
        ImageControl& picture = iPic1.Load(cell);
        picture.Place({double(place.x()), double(place.y()), kCellSide, kCellSide});
        picture.setCursor(Qt::PointingHandCursor);
        KitLabel& count = LblNum.Load(cell);
        // The count sits under its picture. Cell 1's count spans x from 32 to 81 and y from 99 to
        // 113.
        count.Place({double(place.x()), double(place.y() + kCellSide), kCountWidth, kCountHeight});
        count.setCursor(Qt::PointingHandCursor);
        count.clear();
    }
    // The name is bold; the counts, copied from it before, are not.
    LblNum[0].setFont(DesignFont(10.5, true));
    LblNum[0].clear();
    iPic1[0].hide();

    // kPrevious (0) and kNext (1) double as indexes into kPageLefts and kPagePictures.
    for (int index : {kPrevious, kNext}) {
        ImageControl& button = ImgPage.Load(index);
        button.Move(kPageLefts[index], kPageTop);
        MakeButton(button);
        ShowPageButton(index, false);
        button.hide();
    }
    LblshowPage.Place(kPageLabel);
    LblshowPage.setAlignment(Qt::AlignCenter);
    LblshowPage.setFont(DesignFont(9));
    QPalette white = LblshowPage.palette();
    white.setColor(QPalette::WindowText, Qt::white);
    LblshowPage.setPalette(white);
    LblshowPage.clear();
    LblshowPage.hide();

    ImgClose.Move(kCloseLeft, kCloseTop);
    MakeButton(ImgClose);
    ShowCloseNormal();
    ImgClose.show();
    // The selection frame is raised after all the cells are loaded, so it lies above every one of
    // them.
    ZOrder(ImgSelected);
    tag_ = QStringLiteral("1");
    hide();
}

void FrmGoods::ShowDescription(const QString& text) {
    // setPlainText keeps any markup in the catalogue text from being read as rich text.
    RTBGoodsDes.setPlainText(text);
    QTextCursor all(RTBGoodsDes.document());
    all.select(QTextCursor::Document);
    QTextCharFormat colour;
    colour.setForeground(QColor(kDescriptionText));
    all.mergeCharFormat(colour);
    // The selected text keeps the merged colour. setTextColor only sets the format for text
    // inserted after it.
    RTBGoodsDes.setTextColor(QColor(kDescriptionInput));
}

void FrmGoods::ShowPageButton(int index, bool hover) {
    ImageControl& button = ImgPage[index];
    button.setTag(hover ? kHover : kNormal);
    // Column 0 holds the normal picture and column 1 the hover one, so the next button under the
    // pointer loads 643.
    LoadGifPicture(button, kPagePictures[index][hover ? 1 : 0]);
}

void FrmGoods::ShowCloseNormal() {
    ImgClose.setTag(kNormal);
    LoadGifPicture(ImgClose, kClose);
}

void FrmGoods::ImgClose_MouseMove() {
    // The tag check keeps repeated moves from reloading the hover picture.
    if (ImgClose.Tag() == kHover)
        return;
    ImgClose.setTag(kHover);
    LoadGifPicture(ImgClose, kCloseHover);
}

void FrmGoods::ImgPage_MouseMove(int index) {
    if (ImgPage[index].Tag() != kHover)
        ShowPageButton(index, true);
}

void FrmGoods::ImageExchange_MouseMove() {
    // The exchange button has one drawn picture, so hovering only records the tag.
    ImageExchange.setTag(kHover);
}

void FrmGoods::Form_MouseMove() {
    for (int index : {kPrevious, kNext}) {
        if (ImgPage[index].Tag() == kHover)
            ShowPageButton(index, false);
    }
    if (ImgClose.Tag() == kHover)
        ShowCloseNormal();
    // The exchange tag is reset without a check because it changes no picture.
    ImageExchange.setTag(kNormal);
}

} // namespace corvana
