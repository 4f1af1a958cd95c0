/*
 * Builds every control of the tournament panels. The constructor places three table buttons on the
 * main form's Pic1, the list and ranking panels as hidden children sized to their background
 * pictures, and the labels, images and list inside them. Each control array is created with
 * element 0. Element 1 of the paging, close and page-counter arrays is then loaded into the
 * ranking panel, so one array serves both panels. Both panels are joined to the side windows.
 */
#include "tournament/forms/match_panels.h"

#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "table/design_font.h"
#include "table/main_form.h"
#include "table/side_windows.h"
#include "tournament/forms/label_look.h"

namespace corvana {
namespace {

// The windows' own pictures (type "FORM" of the embedded set).
constexpr quint16 kMatchListBackground = 1;
constexpr quint16 kRankingBackground = 2;
constexpr quint16 kRowCardBackground = 3;
// The slide button's look while the list is hidden.
constexpr quint16 kSlideButtonClosed = 562;

constexpr quint32 kWhite = VbRgb(255, 255, 255);
constexpr quint32 kYellow = VbRgb(255, 255, 0);
constexpr quint32 kRed = VbRgb(255, 0, 0);
constexpr quint32 kNoteColour = VbRgb(192, 192, 0);
constexpr quint32 kListBackground = VbRgb(26, 12, 0);

// How a label of the panels is designed; every label has a transparent background.
struct LabelLook {
    quint32 colour = kWhite;
    double points = 9;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool autoSize = true;
};

constexpr LabelLook kRowName{kYellow, 13.5, true, Qt::AlignCenter, false};
constexpr LabelLook kPlain{};
constexpr LabelLook kClock{kRed, 13.5};
constexpr LabelLook kCountdown{kWhite, 18, false, Qt::AlignCenter, false};
constexpr LabelLook kPageText{kWhite, 12, false, Qt::AlignCenter};
constexpr LabelLook kNote{kNoteColour, 12, false, Qt::AlignLeft, false};
constexpr LabelLook kRankingLine{kWhite, 12};
constexpr LabelLook kCardLine{kWhite, 13.5};

// The label is owned by its container through Qt parenting and is shown when created.
KitLabel& NewLabel(QWidget& container, const LabelLook& look) {
    auto* label = new KitLabel(&container);
    label->setFont(DesignFont(look.points, look.bold));
    SetForeColor(*label, look.colour);
    label->setAlignment(look.alignment);
    label->setAutoSize(look.autoSize);
    label->show();
    return *label;
}

ImageControl& NewImage(QWidget& container) {
    auto* image = new ImageControl(&container);
    image->show();
    return *image;
}

// The returned function fetches the FORM picture each time it runs.
std::function<QPixmap()> FormPainter(quint16 id) {
    return [id] { return GetResPicture(id, u"FORM"); };
}

// A panel as large as its background picture, which it decodes when first drawn.
PictureBox& NewPanel(QWidget& container, quint16 background, std::function<QPixmap()> paint) {
    auto* panel = new PictureBox(&container);
    const QSize size = ResPictureSize(background, u"FORM");
    panel->setPicture(std::move(paint));
    // Placed at the origin; ZoomOpen sets the position when the panel opens.
    panel->Move(0, 0, size.width(), size.height());
    panel->hide();
    return *panel;
}

inode_pic& NewCaptionedButton(QWidget& container, double width, double height) {
    auto* button = new inode_pic(&container);
    button->Move(0, 0, width, height);
    button->show();
    return *button;
}

// An element the window designs, shown, in another container than element 0's.
// The tournament buttons on the table are as large as their pictures: their captions stay
// readable and the slide button, 94 pixels right of the tournament button, just clears it.
constexpr double kTableButtonWidth = 95;
constexpr double kTableButtonHeight = 36;

template <class Control>
void DesignElementIn(ControlArray<Control>& array, int index, QWidget& container) {
    // Load creates the element at index. It is then moved into the container and brought to the
    // front.
    Control& element = array.Load(index);
    element.setParent(&container);
    ZOrder(element, 0);
    element.show();
}

} // namespace

// Members are built in declaration order, so the backgrounds and both panels must come before the
// controls that use them as painters or parents.
MatchPanels::MatchPanels(MainForm& form, SideWindowRegistry& windows, TimerDriver* timers)
    : matchListBackground(FormPainter(kMatchListBackground)),
      rankingBackground(FormPainter(kRankingBackground)),
      ImgShowMatch(NewCaptionedButton(form.Pic1, kTableButtonWidth, kTableButtonHeight)),
      ImgShowSort(NewCaptionedButton(form.Pic1, kTableButtonWidth, kTableButtonHeight)),
      ImgOpenMatchBtn(NewImage(form.Pic1)), moveWord1(*new moveWord(&form.Pic1, timers)),
      Pic_matchDetail(
          NewPanel(form.Pic1, kMatchListBackground, [this] { return matchListBackground.Get(); })),
      Pic_sortDetail(
          NewPanel(form.Pic1, kRankingBackground, [this] { return rankingBackground.Get(); })),
      ImgMatchListName(NewCaptionedButton(Pic_matchDetail, 89, 57)),
      LblServerTime(NewLabel(Pic_matchDetail, kClock)), ImgMatch(NewImage(Pic_matchDetail)),
      LblMathName(NewLabel(Pic_matchDetail, kRowName)),
      LblMathStart(NewLabel(Pic_matchDetail, kPlain)),
      LblMathLeft(NewLabel(Pic_matchDetail, kPlain)), LblMathNum(NewLabel(Pic_matchDetail, kPlain)),
      LMatchShow(NewPanel(Pic_matchDetail, kRowCardBackground, FormPainter(kRowCardBackground))),
      LblInfoLMatch(NewLabel(LMatchShow, kCardLine)),
      LblShowName(NewLabel(Pic_matchDetail, kRowName)),
      LblShowTip(NewLabel(Pic_matchDetail, kPlain)), LblShowInfo(NewLabel(Pic_matchDetail, kPlain)),
      LblNote(NewLabel(Pic_matchDetail, kNote)), LblPrizeTip(NewLabel(Pic_matchDetail, kPlain)),
      LblPrizeInfo(NewLabel(Pic_matchDetail, kPlain)),
      LblShowLeftTime(NewLabel(Pic_matchDetail, kCountdown)), ImgSign(NewImage(Pic_matchDetail)),
      ImgShowSign(NewImage(Pic_matchDetail)), ImgUppage(NewImage(Pic_matchDetail)),
      ImgDownpage(NewImage(Pic_matchDetail)), LblShowPage(NewLabel(Pic_matchDetail, kPageText)),
      ImgCloseList(NewImage(Pic_matchDetail)), LblSortTime(NewLabel(Pic_sortDetail, kClock)),
      ListSort(*new KitListBox(&Pic_sortDetail)),
      LblSortInfo(NewLabel(Pic_sortDetail, kRankingLine)), ImgRefresh(NewImage(Pic_sortDetail)),
      close_chipinfo(form.close_chipinfo) {
    // Waiting for the tournament list: nothing of it shows until the list handling opens it.
    ImgShowMatch.hide();
    ImgShowSort.hide();
    LoadResPicture(kSlideButtonClosed, u"GIF", ImgOpenMatchBtn);
    ImgOpenMatchBtn.hide();
    moveWord1.hide();
    LblNote.setWordWrap(true);
    ListSort.setFont(DesignFont(10));
    ListSort.setFrameShape(QFrame::NoFrame);
    // The ranking list gets a dark base and white text to match its panel.
    QPalette listColours = ListSort.palette();
    listColours.setColor(QPalette::Base, FromVbColor(kListBackground));
    listColours.setColor(QPalette::Text, FromVbColor(kWhite));
    ListSort.setPalette(listColours);
    ListSort.show();
    // Element 0 of each paging and close array stays in the list panel with a hand cursor. Element
    // 1 goes to the ranking panel, which is what index 1 means in the handlers.
    for (auto* buttons : {&ImgUppage, &ImgDownpage, &ImgCloseList}) {
        (*buttons)[0].setCursor(Qt::PointingHandCursor);
        DesignElementIn(*buttons, 1, Pic_sortDetail);
    }
    DesignElementIn(LblShowPage, 1, Pic_sortDetail);
    for (int line = 1; line <= 4; ++line)
        LblSortInfo.Load(line).show();
    // Each panel is registered with the side windows under its own id.
    windows.Join(SideWindowId::Pic_matchDetail, Pic_matchDetail);
    windows.Join(SideWindowId::Pic_sortDetail, Pic_sortDetail);
}

} // namespace corvana
