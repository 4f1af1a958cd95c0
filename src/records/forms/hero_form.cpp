/*
 * Builds the records table window: a hand-number list and four seat lists side by side, with each
 * seat's total below and its head and name above. Selecting a row in any of the five lists selects
 * the same row in all of them through SelectRow. A double click on a row emits HandRequested with
 * the one-based hand number. Clear and ScrollToLatest work on the lists the constructor laid out.
 */
#include "records/forms/hero_form.h"

#include "records/forms/records_art.h"
#include "records/forms/records_text.h"
#include "table/design_font.h"

#include <algorithm>

namespace corvana {
namespace {

// Per-seat layout in pixels, index 0 to 3 from left to right. The grade lists and the totals sit
// slightly offset, so the background cell has to cover both.
constexpr int kGradeLeft[] = {142, 270, 400, 534};
constexpr int kGradeWidth[] = {118, 120, 124, 118};
constexpr int kTotalLeft[] = {138, 269, 396, 533};
constexpr int kTotalWidth = 120;
constexpr int kHeadLeft[] = {184, 312, 444, 576};
constexpr int kNameLeft[] = {180, 312, 440, 576};
constexpr QRgb kRecordsText = qRgb(0, 0, 0);

// Gives the number list and each seat list the same look. The font is set here, before
// FitWholeRows measures the rows.
void StyleList(KitListBox& list) {
    SetListText(list, kRecordsText);
    list.setFrameShape(QFrame::NoFrame);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setFont(DesignFont(10.5, true));
}

} // namespace

HeroForm::HeroForm(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::AllButtons), Num(*new KitListBox(this)),
      Grade(*new KitListBox(this)), sunScore(*new KitLabel(this)), Tou(*new ImageControl(this)),
      ID(*new KitLabel(this)), Image1(*new ImageControl(this)) {
    setWindowTitle(QStringLiteral("英雄榜"));
    // A seat's column holds its list and, a few pixels further left, its total.
    std::vector<RecordsColumn> columns{{14, 118}};
    for (int s = 0; s < 4; ++s) {
        // Example, seat 0: the grade spans 142 to 260 and the total spans 138 to 258, so the cell
        // gets left 138 and width 122.
        const int left = std::min(kGradeLeft[s], kTotalLeft[s]);
        const int right = std::max(kGradeLeft[s] + kGradeWidth[s], kTotalLeft[s] + kTotalWidth);
        columns.push_back({left, right - left});
    }
    setBackground([columns = std::move(columns)] {
        return RecordsBackground(kWidth, kHeight, QStringLiteral("历史"), columns, 96, 409);
    });

    StyleList(Num);
    Num.Move(14, 96, 118, 313);
    FitWholeRows(Num);
    Num.setToolTip(QStringLiteral("单击所在行的局数可查看具体的胡牌信息"));
    sunScore[0].setFont(DesignFont(12, true));
    sunScore[0].setAlignment(Qt::AlignCenter);
    SetPlatedText(sunScore[0], kRecordsRed);
    Tou[0].setStretch(true);
    ID[0].setFont(DesignFont(9));
    SetPlatedText(ID[0], kRecordsText);
    ID[0].setAlignment(Qt::AlignCenter);
    for (int s = 0; s < 4; ++s) {
        StyleList(Grade.Load(s)); // a loaded copy keeps neither the frame nor the scroll bars
        Grade[s].Move(kGradeLeft[s], 96, kGradeWidth[s], 313);
        FitWholeRows(Grade[s]);
        sunScore.Load(s).Move(kTotalLeft[s], 435, kTotalWidth, 25);
        Tou.Load(s).Move(kHeadLeft[s], 36, 35, 35);
        ID.Load(s).Move(kNameLeft[s], 72, 38, 14);
        for (QWidget* control :
             {static_cast<QWidget*>(&Grade[s]), static_cast<QWidget*>(&sunScore[s]),
              static_cast<QWidget*>(&Tou[s]), static_cast<QWidget*>(&ID[s])})
            control->show();
        DragBy(Tou[s]);
        DragBy(ID[s]);
        // SelectRow's setCurrentRow calls fire currentRowChanged again, and its check against the
        // current row ends that echo.
        connect(&Grade[s], &QListWidget::currentRowChanged, this, &HeroForm::SelectRow);
        connect(&Grade[s], &QListWidget::itemDoubleClicked, this,
                [this, s] { emit HandRequested(Grade[s].currentRow() + 1); });
    }
    connect(&Num, &QListWidget::currentRowChanged, this, &HeroForm::SelectRow);
    connect(&Num, &QListWidget::itemDoubleClicked, this,
            [this] { emit HandRequested(Num.currentRow() + 1); });

    SetUpClose(Image1, RecordsClosePicture(), {608, 8, 19, 17}, {638, 10, 18, 18});
    // Closing only hides the form, so its rows stay for the next opening.
    connect(this, &SideWindow::Closing, this, &QWidget::hide);
}

void HeroForm::SelectRow(int row) {
    for (KitListBox* list : {&Num, &Grade[0], &Grade[1], &Grade[2], &Grade[3]}) {
        if (list->currentRow() != row)
            list->setCurrentRow(row);
    }
}

void HeroForm::Clear() {
    Num.clear();
    for (int s = 0; s < 4; ++s) {
        Grade[s].clear();
        sunScore[s].setCaption(QString());
    }
}

void HeroForm::ScrollToLatest() {
    for (int s = 0; s < 4; ++s) {
        // Lists with no rows are skipped, since item(count - 1) would be null.
        if (Grade[s].count() > 0)
            Grade[s].scrollToItem(Grade[s].item(Grade[s].count() - 1),
                                  QAbstractItemView::PositionAtTop);
    }
}

} // namespace corvana
