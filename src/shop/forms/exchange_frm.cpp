/*
 * Lays out the fixed-size exchange form and swaps its hover pictures. The constructor sets up
 * templates 0 of the four slot arrays first, then loads slots 1 to 8 in a four-by-two grid. It
 * then places the bottom row from the loaded button pictures' sizes. The owner fills each slot's
 * texts and afterwards calls FitSlotTexts for that slot. Hover handlers change pictures through
 * the "0" and "1" tags. The pageDown and pageUp zones change only the strip's picture, and a move
 * on the bare surface restores every control still tagged "1".
 */
#include "shop/forms/exchange_frm.h"

#include "controls/kit/narrow_font.h"
#include "shop/forms/exchange_art.h"
#include "table/design_font.h"
#include "table/table_pictures.h"

#include <QFontMetricsF>
#include <QtMath>

namespace corvana {
namespace {

// Slot s (1 to 8) stands in column (s - 1) mod 4 and row (s - 1) div 4.
constexpr double kFrameLeft = 35;
constexpr double kFrameTop = 68;
constexpr double kColumnPitch = 116;
constexpr double kRowPitch = 157;
constexpr double kFrameSide = 102;
// The picture sits 11 pixels inside the frame on each side, so it is 102 - 22 = 80 pixels square.
constexpr double kPictureInset = 11;
constexpr double kLabelLeft = 33; // where a 36-pixel label stands centred under the frame
constexpr double kNameTop = 102;
constexpr double kPriceTop = 116;
// The room a slot's texts leave before the next column's, and before the window's edge with
// its rim.
constexpr double kLabelGap = 4;
constexpr double kRimGap = 12;

constexpr double kBottomTop = 383;
// The previous and next zones have fixed lefts and sizes; only their top follows the page text.
constexpr double kPageZoneLeft[] = {176.67, 282};
constexpr QSizeF kPageZoneSize[] = {{49, 57}, {47, 49}};
constexpr double kPageTextFromMiddle = 14.67; // left of the strip's middle
constexpr DesignRect kClose{488, 8, 21, 21};
constexpr DesignRect kCloseZone{8, 8, 169, 25};

constexpr quint16 kBuy = 454;
constexpr quint16 kBuyHover = 455;
constexpr quint16 kExchange = 1030;
constexpr quint16 kExchangeHover = 1031;
constexpr quint16 kStrip = 1100;
constexpr quint16 kStripPrevious = 1101;
constexpr quint16 kStripNext = 1102;
constexpr quint16 kCloseNormal = 514;
constexpr quint16 kCloseHover = 515;

// Tags are compared as strings against these two values, so any other tag matches neither.
const QString kNormal = QStringLiteral("0");
const QString kHover = QStringLiteral("1");

void SetColour(KitLabel& label, QColor colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

void MakeButton(QWidget& button) {
    button.setCursor(Qt::PointingHandCursor);
    button.setMouseTracking(true);
    // The surface sees no move that lies on a button, so its hover reset does not undo one.
    button.setAttribute(Qt::WA_NoMousePropagation);
}

void ShowLook(ImageControl& control, quint16 picture, const QString& tag) {
    control.setTag(tag);
    LoadGifPicture(control, picture);
}

QFont PageFont() {
    QFont font = DesignFont(15, true);
    // The family list prefers 宋体 and falls back to the design font's own family where 宋体 is
    // absent.
    font.setFamilies({QStringLiteral("宋体"), font.family()});
    return font;
}

} // namespace

ExchangeFrm::ExchangeFrm(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::AllButtons), imglist(*new ImageControl(this)),
      exchangelist(*new ImageControl(this)), title1(*new KitLabel(this)),
      title2(*new KitLabel(this)), img_buyvip(*new ImageControl(this)),
      scroll(*new ImageControl(this)), page(*new KitLabel(this)), pageDown(*new ImageControl(this)),
      pageUp(*new ImageControl(this)), exchange(*new ImageControl(this)),
      Image_close(*new ImageControl(this)), Label_close(*new KitLabel(this)) {
    setWindowTitle(QStringLiteral("翡翠兑换"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    // The lambda captures size() by value at construction, and the form keeps that one size of 520
    // by 484.
    setBackground([size = size()] { return ExchangeBackground(size); });
    InitExchangeForm();
    // The form starts hidden; ImgJadeExch_MouseUp in the exchange window shows it.
    hide();
}

void ExchangeFrm::FitSlotTexts(int s) {
    // For columns 0 to 2, the reach is the next column's label left minus the 4-pixel gap; column
    // 0 gives 35 + 116 + 33 - 4 = 180. Column 3 reaches the width minus the 12-pixel rim gap,
    // which is 508.
    const int column = (s - 1) % 4;
    const double reach = column < 3
                             ? kFrameLeft + kColumnPitch * (column + 1) + kLabelLeft - kLabelGap
                             : width() - kRimGap;
    for (int row = 0; row < 2; ++row) {
        ControlArray<KitLabel>& labels = row == 0 ? title1 : title2;
        KitLabel& label = labels[s];
        // Each fit starts again from the template's font, so a caption narrowed on an earlier page
        // is not narrowed further on a later one.
        QFont font = labels[0].font();
        // qFloor keeps the allowed width to whole pixels, so a fractional reach never rounds past
        // the limit.
        NarrowToFit(font, label.Caption(), qFloor(reach - label.Left()));
        label.setFont(font);
    }
}

void ExchangeFrm::InitExchangeForm() {
    // The templates are set up before the Load calls below, because loaded elements take their
    // settings from element 0. The templates themselves stay hidden.
    imglist[0].setPicture(ExchangeSlotFrame(QSize(kFrameSide, kFrameSide)));
    imglist[0].Place({0, 0, kFrameSide, kFrameSide});
    imglist[0].hide();
    exchangelist[0].setStretch(true);
    exchangelist[0].Place({0, 0, kFrameSide - 2 * kPictureInset, kFrameSide - 2 * kPictureInset});
    exchangelist[0].hide();
    // The names grow to the right of their slot; set a little closer, the longest of them
    // stays clear of the next slot's name.
    QFont nameFont = DesignFont(10);
    nameFont.setLetterSpacing(QFont::PercentageSpacing, 92);
    title1[0].setFont(nameFont);
    SetColour(title1[0], Qt::white);
    title2[0].setFont(DesignFont(9));
    SetColour(title2[0], QColor(0, 255, 0));
    for (KitLabel* label : {&title1[0], &title2[0]}) {
        // Centred, auto-sized labels grow about their left position; that growth is why
        // FitSlotTexts measures from each label's left.
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setAutoSize(true);
        label->setCaption({});
        label->hide();
    }

    for (int s = 1; s <= kSlots; ++s) {
        // For example, slot 6 lies in column 1, row 1. Its frame is at (151, 225), its picture at
        // (162, 236), its name at (184, 327) and its price at (184, 341).
        const double left = kFrameLeft + kColumnPitch * ((s - 1) % 4);
        const double top = kFrameTop + kRowPitch * ((s - 1) / 4);
        ImageControl& frame = imglist.Load(s);
        frame.Move(left, top);
        ImageControl& picture = exchangelist.Load(s);
        picture.Move(left + kPictureInset, top + kPictureInset);
        KitLabel& name = title1.Load(s);
        name.Move(left + kLabelLeft, top + kNameTop);
        KitLabel& price = title2.Load(s);
        price.Move(left + kLabelLeft, top + kPriceTop);
        for (QWidget* part : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&picture),
                              static_cast<QWidget*>(&name), static_cast<QWidget*>(&price)}) {
            part->show();
            // Each part is raised in turn, so the picture lies above the frame and the labels
            // above both.
            ZOrder(*part);
        }
        ZOrder(frame, 1);
        // The slots are bare surface to the pointer: a drag may start on them.
        for (QWidget* part : {static_cast<QWidget*>(&frame), static_cast<QWidget*>(&picture),
                              static_cast<QWidget*>(&name), static_cast<QWidget*>(&price)})
            part->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    page.setFont(PageFont());
    SetColour(page, Qt::white);
    page.setAutoSize(true);
    // The strip is not made a button. It tracks moves for its own hover reset and keeps them from
    // the surface, but keeps the default cursor.
    for (ImageControl* button : {&img_buyvip, &exchange, &Image_close, &pageDown, &pageUp})
        MakeButton(*button);
    scroll.setMouseTracking(true);
    scroll.setAttribute(Qt::WA_NoMousePropagation);
    ShowLook(img_buyvip, kBuy, kNormal);
    ShowLook(exchange, kExchange, kNormal);
    ShowLook(scroll, kStrip, kNormal);
    ShowLook(Image_close, kCloseNormal, kNormal);
    // pageDown and pageUp never load a picture. Only their tags are set, and their looks are drawn
    // on the strip.
    pageDown.setTag(kNormal);
    pageUp.setTag(kNormal);
    Image_close.Place(kClose);
    Label_close.Place(kCloseZone);
    Label_close.setCursor(Qt::PointingHandCursor);
    // PlaceBottomRow has to come after the ShowLook calls above, because it measures the loaded
    // pictures' sizes.
    PlaceBottomRow();
    for (QWidget* part :
         std::initializer_list<QWidget*>{&img_buyvip, &scroll, &page, &pageDown, &pageUp, &exchange,
                                         &Image_close, &Label_close})
        part->show();
    // The zones lie over the strip and the page text, where the pointer meets them first.
    ZOrder(pageDown);
    ZOrder(pageUp);
}

void ExchangeFrm::PlaceBottomRow() {
    // The member button, the strip and the exchange button stand with four equal gaps across
    // the window; the strip and the page text are centred on the buttons' middle height.
    const double gap = (kWidth - scroll.Width() - 2 * img_buyvip.Width()) / 4;
    const double middle = kBottomTop + img_buyvip.Height() / 2;
    img_buyvip.Move(gap, kBottomTop);
    scroll.Move(gap + img_buyvip.Width() + gap, middle - scroll.Height() / 2);
    exchange.Move(scroll.Left() + scroll.Width() + gap, kBottomTop);
    // The caption is cleared before the text is placed. The text's top comes from the font's line
    // height, not from any caption.
    page.setCaption({});
    page.Move(scroll.Left() + scroll.Width() / 2 - kPageTextFromMiddle,
              middle - QFontMetricsF(page.font()).height() / 2);
    for (int zone : {0, 1}) {
        ImageControl& part = zone == 0 ? pageDown : pageUp;
        // Each zone takes its top from the page text already placed, so it moves with the text.
        part.Place({kPageZoneLeft[zone], page.Top(), kPageZoneSize[zone].width(),
                    kPageZoneSize[zone].height()});
    }
}

void ExchangeFrm::exchange_MouseMove() {
    // Only a button tagged normal is switched, so a run of moves across it loads the hover picture
    // once.
    if (exchange.Tag() == kNormal)
        ShowLook(exchange, kExchangeHover, kHover);
}

void ExchangeFrm::exchange_MouseUp() {
    // Mouse up puts back the normal picture but leaves the tag "1". The surface's next move resets
    // the tag, reloading that same picture.
    LoadGifPicture(exchange, kExchange);
}

void ExchangeFrm::img_buyvip_MouseMove() {
    if (img_buyvip.Tag() == kNormal)
        ShowLook(img_buyvip, kBuyHover, kHover);
}

void ExchangeFrm::img_buyvip_MouseUp() {
    LoadGifPicture(img_buyvip, kBuy);
}

void ExchangeFrm::Image_close_MouseMove() {
    if (Image_close.Tag() == kNormal)
        ShowLook(Image_close, kCloseHover, kHover);
}

void ExchangeFrm::pageDown_MouseMove() {
    // The zones keep no look of their own. They test and set the strip's tag and load the strip's
    // end pictures.
    if (scroll.Tag() == kNormal)
        ShowLook(scroll, kStripPrevious, kHover);
}

void ExchangeFrm::pageUp_MouseMove() {
    if (scroll.Tag() == kNormal)
        ShowLook(scroll, kStripNext, kHover);
}

void ExchangeFrm::scroll_MouseMove() {
    // A move on the strip itself puts back the plain strip, undoing whichever end look a zone set.
    if (scroll.Tag() == kHover)
        ShowLook(scroll, kStrip, kNormal);
}

void ExchangeFrm::Form_MouseMove() {
    // The zones are not listed because their looks live on the strip's tag.
    const std::pair<ImageControl*, quint16> normals[] = {{&scroll, kStrip},
                                                         {&img_buyvip, kBuy},
                                                         {&exchange, kExchange},
                                                         {&Image_close, kCloseNormal}};
    for (const auto& [control, picture] : normals) {
        if (control->Tag() == kHover)
            ShowLook(*control, picture, kNormal);
    }
}

void ExchangeFrm::Image_close_Click() {
    // The close button's look is reset here because, once the form is hidden, no surface move
    // reaches it to do so.
    hide();
    ShowLook(Image_close, kCloseNormal, kNormal);
}

} // namespace corvana
