/*
 * Builds, places and empties the tournament panels' controls. The build loads rows 1 to 4, the
 * detail lines, the ranking lines and the row-card lines. It runs only while ImgMatch holds just
 * row 0, so it runs once. Most positions come from controls placed before them: each row from the
 * one above, each card line from row 0, the note from the fee line. That makes the order of the
 * Build steps matter. Every initMatchUI call then places the table buttons, empties the panels
 * through ResetPanels and shows the marquee. ClearMatchControls hides all of this, and
 * AddMarqueeLine shows the marquee again when it is hidden.
 */
#include "tournament/forms/init_match_ui.h"

#include "controls/kit/vb_units.h"
#include "controls/pictures/picture_resources.h"
#include "table/design_font.h"
#include "tournament/forms/label_look.h"

namespace corvana {
namespace {

// The list shows five rows, and each row sits kRowStep below the one above it. Row 2's name label,
// for example, is at 60 + 130 = 190.
constexpr int kRows = 5;
constexpr int kDetailLines = 4;
constexpr int kCardLines = 7;
constexpr double kRowStep = 65;
// The vertical step between detail lines puts the four headings at tops 53, 71, 89 and 107.
constexpr double kDetailLineStep = 18;

// Resource ids of the GIF pictures loaded by Gif and LoadResPicture.
constexpr quint16 kShowMatchPicture = 510;
constexpr quint16 kShowMatchHover = 511;
constexpr quint16 kShowSortPicture = 512;
constexpr quint16 kShowSortHover = 513;
constexpr quint16 kListNamePicture = 520;
constexpr quint16 kCloseListPicture = 514;
constexpr quint16 kRowPicture = 522;
constexpr quint16 kRankingUpPicture = 529;
constexpr quint16 kRankingDownPicture = 532;
constexpr quint16 kListUpPicture = 537;
constexpr quint16 kListDownPicture = 540;
constexpr quint16 kRefreshDisabledPicture = 554;
constexpr quint16 kChipInfoClosePicture = 1107;

// The colours are in the VbRgb form that setIColor and SetForeColor take.
constexpr quint32 kButtonCaptionColour = VbRgb(255, 204, 50);
constexpr quint32 kDetailColour = VbRgb(248, 206, 178);
constexpr quint32 kRankingRed = VbRgb(255, 0, 0);
constexpr quint32 kRulesColour = VbRgb(255, 197, 96);
constexpr quint32 kCardLineColour = VbRgb(217, 144, 78);

// These are the headings of the four detail lines. The last one is the fee line, and the note and
// the prizes are placed below it.
const char16_t* const kDetailHeadings[kDetailLines] = {u"开赛时间：", u"人数限制：", u"比赛时长：",
                                                       u"报名费用："};

// Loads the picture with this id from the GIF resources.
QPixmap Gif(quint16 id) {
    return GetResPicture(id, u"GIF");
}

// A hover id of 0 means the button gets no hover picture. The button starts in state 0 with the
// tag "0".
void ApplyCaptionedButton(inode_pic& button, quint16 normal, quint16 hover,
                          const QString& caption) {
    button.init();
    button.setIState(0);
    button.setMouseOriPic(Gif(normal));
    if (hover != 0)
        button.setMouseInPic(Gif(hover));
    button.setICaption(caption);
    button.setTag(QStringLiteral("0"));
}

// With auto-size off, the label keeps the size that Move gave it, and its text is centred in that
// box.
void CentreFixed(KitLabel& label) {
    label.setAutoSize(false);
    label.setAlignment(Qt::AlignCenter);
}

// The sort button sits under the match button, and the open button sits to the right of the match
// button. All three come from the match button's scaled position.
void BuildButtons(MatchPanels& p, const TableState& table) {
    ApplyCaptionedButton(p.ImgShowMatch, kShowMatchPicture, kShowMatchHover,
                         QStringLiteral("Corvana"));
    p.ImgShowMatch.setIFontSize(12);
    p.ImgShowMatch.setIColor(kButtonCaptionColour);
    p.ImgShowMatch.Refresh();
    ApplyCaptionedButton(p.ImgShowSort, kShowSortPicture, kShowSortHover, QStringLiteral(" "));
    p.ImgShowSort.Refresh();

    // At scale 1.0 the match button goes to (3, 112), and the open button to (97, 112).
    p.ImgShowMatch.Move(3 * table.LayoutScaleX, 112 * table.LayoutScaleY);
    p.ImgOpenMatchBtn.Move(p.ImgShowMatch.Left() + 94, p.ImgShowMatch.Top());
    p.ImgShowSort.Move(p.ImgShowMatch.Left(),
                       p.ImgShowMatch.Top() + p.ImgShowMatch.Height() + 5 * table.LayoutScaleY);
    // Both buttons stay hidden until a configuration shows them.
    p.ImgShowSort.hide();
    p.ImgShowMatch.hide();
    ZOrder(p.ImgShowSort, 0);
    ZOrder(p.ImgShowMatch, 0);

    // The list name button gets no hover picture (0). Its caption is later replaced by the
    // definition's name.
    p.ImgMatchListName.Move(5, 5);
    ApplyCaptionedButton(p.ImgMatchListName, kListNamePicture, 0, QStringLiteral("Corvana"));
    p.ImgMatchListName.setIFontSize(12);
    p.ImgMatchListName.setIColor(kButtonCaptionColour);
    p.ImgMatchListName.Refresh();
}

// Row 0 is laid out by hand, and rows 1 to 4 copy its columns one kRowStep lower.
void BuildRows(MatchPanels& p, const TableState& table) {
    p.LblServerTime.Move(128, 16);
    p.LblServerTime.setCaption({});
    p.LblSortTime.Move(344, 16);
    p.LblSortTime.setCaption({});

    p.ImgMatch[0].Move(15, 55);
    p.ImgMatch[0].hide();
    KitLabel& name = p.LblMathName[0];
    name.Move(25, 60, 175, 25);
    CentreFixed(name);
    KitLabel& start = p.LblMathStart[0];
    // The start label goes 2 px right of the name and is centred on it vertically: its top is
    // name.Top() + (25 - start.Height()) / 2.
    start.Move(name.Left() + name.Width() + 2, name.Top() + (name.Height() - start.Height()) / 2);
    KitLabel& left = p.LblMathLeft[0];
    // The time-left label goes under the name, 2 px lower in the small layout, and takes the
    // name's width.
    left.Move(name.Left(), name.Top() + name.Height() + (table.LayoutScaleY < 1.0 ? 2 : 0),
              name.Width(), left.Height());
    CentreFixed(left);
    // The sign-up count shares the start label's column and the time-left label's line.
    p.LblMathNum[0].Move(start.Left(), left.Top());

    // Load creates each further element of row k, and ZOrder is applied with 0 before the element
    // is placed.
    for (int k = 1; k < kRows; ++k) {
        for (QWidget* element : std::initializer_list<QWidget*>{
                 &p.ImgMatch.Load(k), &p.LblMathName.Load(k), &p.LblMathStart.Load(k),
                 &p.LblMathLeft.Load(k), &p.LblMathNum.Load(k)})
            ZOrder(*element, 0);
        // The image and labels of row k are placed kRowStep below row k - 1 in the same column as
        // row 0, so row 1's image top is 55 + 65 = 120.
        p.ImgMatch[k].Move(p.ImgMatch[0].Left(), p.ImgMatch[k - 1].Top() + kRowStep);
        for (auto* labels : {&p.LblMathName, &p.LblMathStart, &p.LblMathLeft, &p.LblMathNum})
            (*labels)[k].Move((*labels)[0].Left(), (*labels)[k - 1].Top() + kRowStep);
        // The name and time-left labels of row k get row 0's box so that their centred text lines
        // up.
        CentreFixed(p.LblMathName[k]);
        p.LblMathName[k].setWidth(name.Width());
        p.LblMathName[k].setHeight(name.Height());
        CentreFixed(p.LblMathLeft[k]);
        p.LblMathLeft[k].setWidth(left.Width());
    }
}

void BuildDetailCard(MatchPanels& p, const TableState& table) {
    // small is the layout with a vertical scale below 1.
    const bool small = table.LayoutScaleY < 1.0;
    p.LblShowName.Move(377, 22, 196, 24);
    CentreFixed(p.LblShowName);
    // Tip k is placed at 53 for the first line and 18 below the line above for the others. Its
    // info label sits right after it on the same top.
    for (int k = 0; k < kDetailLines; ++k) {
        KitLabel& tip = p.LblShowTip.Load(k);
        KitLabel& info = p.LblShowInfo.Load(k);
        tip.Move(p.LblShowName.Left(), k == 0 ? 53 : p.LblShowTip[k - 1].Top() + kDetailLineStep);
        tip.setCaption(QString::fromUtf16(kDetailHeadings[k]));
        info.Move(tip.Left() + tip.Width(), tip.Top());
    }
    // The colour and font are set only once all four pairs are loaded.
    for (int k = 0; k < kDetailLines; ++k) {
        for (KitLabel* label : {&p.LblShowTip[k], &p.LblShowInfo[k]}) {
            SetForeColor(*label, kDetailColour);
            SetPanelFont(*label, 10);
        }
    }

    // The fee line is the last heading, and the note is placed under it.
    const KitLabel& fee = p.LblShowTip[kDetailLines - 1];
    SetPanelFont(p.LblNote, 10);
    p.LblNote.setAutoSize(false);
    // The small layout keeps the note close under the fee line, never over it.
    const double belowFee = fee.Top() + fee.Height();
    // The note takes the title's width with a fixed height of 78. If the fee line's top is 107 and
    // its height is 14, the note's top is 141, or 124 in the small layout.
    p.LblNote.Move(p.LblShowName.Left() + 3, belowFee + (small ? 3 : 20), p.LblShowName.Width(),
                   78);
    const double belowNote = p.LblNote.Top() + p.LblNote.Height();
    p.LblPrizeTip.Move(p.LblShowName.Left(), belowNote + 5);
    p.LblPrizeTip.setCaption(QStringLiteral("比赛奖励："));
    KitLabel& prize = p.LblPrizeInfo[0];
    prize.Move(p.LblShowName.Left(), belowNote + 9 + (small ? 2 : 0));
    SetPanelFont(prize, 10);
    SetForeColor(prize, kDetailColour);
    prize.setCaption({});
    // Further prize lines are created later by the detail card, each below the one above.
    prize.setAutoSize(true);

    // Element 0 of the page buttons and page label belongs to the list panel, and element 1 to the
    // ranking panel.
    SetPanelFont(p.LblShowLeftTime, 18);
    p.LblShowLeftTime.Move(352, 326, 265, 29);
    p.ImgSign.Move(496, 360);
    p.ImgShowSign.Move(464, 16);
    p.ImgUppage[0].Move(177, 372);
    p.LblShowPage[0].Move(228, 376);
    p.ImgDownpage[0].Move(280, 372);
}

void BuildRanking(MatchPanels& p) {
    // The ranking's page label is a right-aligned box of 50 by 45 between its up and down buttons.
    p.ImgUppage[1].Move(310, 256);
    p.LblShowPage[1].setAutoSize(false);
    p.LblShowPage[1].Move(280, 282, 50, 45);
    p.LblShowPage[1].setAlignment(Qt::AlignRight);
    p.ImgDownpage[1].Move(310, 310);
    p.ListSort.Move(23, 68, 300, 320);

    // This is the geometry and look of one ranking line. width and height are used only when
    // autoSize is off.
    struct RankingLine {
        double left, top, width, height;
        bool autoSize;
        quint32 colour;
        Qt::Alignment alignment;
    };
    // Line 4 (the rules) comes before line 3 (the time left), which lies below it.
    const std::pair<int, RankingLine> lines[] = {
        {0, {486, 80, 0, 0, true, kRankingRed, Qt::AlignLeft}},
        {1, {486, 130, 0, 0, true, kRankingRed, Qt::AlignLeft}},
        {2, {486, 185, 58, 20, false, kRankingRed, Qt::AlignCenter}},
        {4, {356, 244, 241, 96, false, kRulesColour, Qt::AlignLeft}},
        {3, {355, 365, 240, 45, false, 0, Qt::AlignCenter}},
    };
    for (const auto& [index, line] : lines) {
        KitLabel& label = p.LblSortInfo[index];
        label.setAutoSize(line.autoSize);
        if (index == 4)
            SetPanelFont(label, 10);
        // An auto-size line is only moved, because its size follows its text.
        if (line.autoSize)
            label.Move(line.left, line.top);
        else
            label.Move(line.left, line.top, line.width, line.height);
        if (index != 3)
            SetForeColor(label, line.colour);
        label.setAlignment(line.alignment);
    }
    // The rules line wraps inside its 241 by 96 box.
    p.LblSortInfo[4].setWordWrap(true);
    p.ImgRefresh.Move(560, 368);
}

// The card that replaces a previous match's row is 324 by 166. Its first three lines copy row 0's
// name, start and time-left labels, with positions taken relative to row 0's image. That way the
// texts land where a row's texts would, once the card is moved onto a row.
void BuildRowCard(MatchPanels& p) {
    p.LMatchShow.setWidth(324);
    p.LMatchShow.setHeight(166);
    const ImageControl& row = p.ImgMatch[0];
    const KitLabel* copied[] = {&p.LblMathName[0], &p.LblMathStart[0], &p.LblMathLeft[0]};
    for (int k = 0; k < kCardLines; ++k) {
        KitLabel& line = p.LblInfoLMatch.Load(k);
        if (k < 3) {
            const KitLabel& source = *copied[k];
            line.setAlignment(source.alignment());
            line.setAutoSize(source.AutoSize());
            line.Move(source.Left() - row.Left(), source.Top() - row.Top(), source.Width(),
                      source.Height());
            SetFontSize(line, source.font().pointSizeF());
            // The palette colour is converted back to the VB form that SetForeColor takes.
            SetForeColor(line, ToVbColor(source.palette().color(QPalette::WindowText)));
        } else {
            line.Move(96, 60 + 27 * (k - 3));
            SetForeColor(line, kCardLineColour);
            line.setAutoSize(true);
            SetPanelFont(line, 14);
        }
    }
}

// This runs on every initMatchUI call, so a changed layout scale moves the table buttons as well.
// The open button stays hidden and disabled until it is needed.
void PlaceTableControls(MatchPanels& p, const TableState& table) {
    p.ImgShowMatch.Move(3 * table.LayoutScaleX, 112 * table.LayoutScaleY);
    p.ImgOpenMatchBtn.Move(p.ImgShowMatch.Left() + 94, p.ImgShowMatch.Top());
    p.ImgOpenMatchBtn.hide();
    p.ImgOpenMatchBtn.setEnabled(false);
}

// Every button loaded this way gets the tag "0" with its picture.
void SetButton(ImageControl& button, quint16 picture) {
    LoadResPicture(picture, u"GIF", button);
    button.setTag(QStringLiteral("0"));
}

// Visits only the indices from 0 to UBound that hold a loaded control, so the card and prize lines
// can be walked whatever number of them has been made.
template <class Control> void ForEach(ControlArray<Control>& array, auto action) {
    for (int index = 0; index <= array.UBound(); ++index)
        if (array.Exists(index))
            action(array[index]);
}

// This indexes rows 1 to 4 and the detail lines, so it may run only after the build.
void ResetPanels(MatchPanels& p) {
    // The row card and all of its lines are hidden and emptied.
    p.LMatchShow.hide();
    ForEach(p.LblInfoLMatch, [](KitLabel& line) {
        line.setCaption({});
        line.hide();
    });

    // Both ranking paging buttons are disabled and hidden, and its page label is emptied.
    for (ImageControl* button : {&p.ImgUppage[1], &p.ImgDownpage[1]}) {
        button->setEnabled(false);
        button->hide();
    }
    p.LblShowPage[1].setCaption({});
    p.LblShowPage[1].hide();
    p.ImgSign.hide();
    p.ImgShowSign.hide();
    p.ImgUppage[0].setEnabled(false);
    p.ImgDownpage[0].setEnabled(false);

    // The list's paging pictures 537 and 540 are the same ids that the list page loads when paging
    // is off.
    SetButton(p.ImgUppage[0], kListUpPicture);
    SetButton(p.ImgDownpage[0], kListDownPicture);
    p.LblShowPage[0].setCaption(QStringLiteral("1/1"));
    SetButton(p.ImgUppage[1], kRankingUpPicture);
    SetButton(p.ImgDownpage[1], kRankingDownPicture);
    p.LblShowPage[1].setCaption(QStringLiteral("1/1"));
    SetButton(p.ImgCloseList[0], kCloseListPicture);
    SetButton(p.ImgCloseList[1], kCloseListPicture);

    // Clearing these tags drops the ranking and the rows that a previous configuration bound.
    p.LblSortInfo[0].setTag({});
    p.ImgMatchListName.show();

    // Each row loses its definition tag and texts and gets the plain row picture back.
    for (int k = 0; k < kRows; ++k) {
        p.LblMathName[k].setTag({});
        for (KitLabel* label :
             {&p.LblMathName[k], &p.LblMathStart[k], &p.LblMathLeft[k], &p.LblMathNum[k]})
            label->setCaption({});
        SetButton(p.ImgMatch[k], kRowPicture);
    }

    p.LblShowName.setCaption({});
    // The headings are hidden and only the texts are emptied. The detail card shows the headings
    // again when it fills.
    for (int k = 0; k < kDetailLines; ++k) {
        p.LblShowTip[k].hide();
        p.LblShowInfo[k].setCaption({});
    }
    // Every prize line made so far is emptied and hidden, along with its heading.
    ForEach(p.LblPrizeInfo, [](KitLabel& line) {
        line.setCaption({});
        line.hide();
    });
    p.LblPrizeTip.hide();
    p.LblNote.setCaption({});
    p.LblShowLeftTime.setCaption({});
    // Pic_matchDetail's tag holds the page shown, so an empty tag means that no page is shown.
    p.Pic_matchDetail.setTag({});

    p.ListSort.hide();
    p.ListSort.clear();
    p.ListSort.setTag({});
    for (int k = 0; k <= 4; ++k)
        p.LblSortInfo[k].setCaption({});
    // The refresh button starts with the tag "2" and its disabled picture, disabled and hidden.
    p.ImgRefresh.setTag(QStringLiteral("2"));
    LoadResPicture(kRefreshDisabledPicture, u"GIF", p.ImgRefresh);
    p.ImgRefresh.setEnabled(false);
    p.ImgRefresh.hide();
}

// The marquee's box scales with the layout, and its font is 12 at a horizontal scale of 1 or more,
// otherwise 10. At a scale of 0.8 it goes to (124.8, 77.6), 422.4 by 20, in size 10.
void PlaceMarquee(moveWord& marquee, const TableState& table) {
    marquee.Move(156 * table.LayoutScaleX, 97 * table.LayoutScaleY, 528 * table.LayoutScaleX,
                 25 * table.LayoutScaleY);
    marquee.show();
    marquee.setFontSize(table.LayoutScaleX >= 1.0 ? 12 : 10);
}

} // namespace

void initMatchUI(MatchPanels& panels, const TableState& table) {
    // The stake information's close button is reset on every call, whether or not the build runs.
    panels.close_chipinfo.setTag(QStringLiteral("0"));
    LoadResPicture(kChipInfoClosePicture, u"GIF", panels.close_chipinfo);
    // A count of 1 means only row 0 exists. After the build the count is 5, so later calls skip
    // straight to the reset.
    if (panels.ImgMatch.Count() == 1) {
        panels.Pic_matchDetail.hide();
        panels.Pic_sortDetail.hide();
        panels.ImgCloseList[0].Move(592, 8);
        panels.ImgCloseList[1].Move(592, 8);
        BuildButtons(panels, table);
        BuildRows(panels, table);
        BuildDetailCard(panels, table);
        BuildRanking(panels);
        BuildRowCard(panels);
    }
    // The table buttons are placed before ResetPanels runs, and the marquee is placed last, so it
    // is shown for the current scale.
    PlaceTableControls(panels, table);
    ResetPanels(panels);
    PlaceMarquee(panels.moveWord1, table);
}

void AddMarqueeLine(MatchPanels& panels, const TableState& table, const QString& line,
                    quint32 colour) {
    // The marquee is hidden after ClearMatchControls, so it is placed and shown again before the
    // line is added.
    if (panels.moveWord1.isHidden())
        PlaceMarquee(panels.moveWord1, table);
    // A colour of 0 selects the one-argument Add.
    if (colour == 0)
        panels.moveWord1.Add(line);
    else
        panels.moveWord1.Add(line, colour);
}

void ClearMatchControls(MatchPanels& panels, const TableState& table) {
    PlaceTableControls(panels, table);
    // The match and sort buttons are disabled as well as hidden, so no click can reach them until
    // a configuration enables them.
    for (QWidget* button :
         std::initializer_list<QWidget*>{&panels.ImgShowMatch, &panels.ImgShowSort}) {
        button->hide();
        button->setEnabled(false);
    }
    panels.Pic_matchDetail.hide();
    panels.Pic_sortDetail.hide();
    // The next configuration or line shows the marquee again.
    panels.moveWord1.Clear();
    panels.moveWord1.hide();
    // A count above 1 means the build has run, which is what ResetPanels needs.
    if (panels.ImgMatch.Count() > 1)
        ResetPanels(panels);
}

} // namespace corvana
