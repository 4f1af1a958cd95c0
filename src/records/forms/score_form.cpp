#include "records/forms/score_form.h"

#include "records/forms/records_art.h"
#include "records/forms/records_text.h"
#include "table/design_font.h"

namespace corvana {
namespace {

constexpr int kColumnLeft[] = {12, 172, 336, 496};
constexpr int kHeadLeft[] = {64, 224, 390, 544};
constexpr int kNameLeft[] = {66, 224, 392, 548};
constexpr int kColumnWidth = 150;
constexpr QRgb kSheetBlack = qRgb(0, 0, 0);
// Where an item keeps its line as the sheet wrote it.
constexpr int kLineRole = Qt::UserRole;

// The sheet's box was drawn for 27 rows of 宋体 at 9 points, one em (12 pixels) each. The face
// shown here lays its lines out taller, 15 pixels at 9 points, at which only 21 rows would fit
// the box, fewer than the 22 lines of a common sheet; and its characters at 12 pixels run from a
// row's top edge to its bottom, losing their soft top edge. So the sheet keeps the designed rows
// and writes its lines at 11 pixels, where the characters stand whole in them.
constexpr int kSheetRowPixels = 12;
constexpr int kSheetTextPixels = 11;

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// A line shows as the hand history gives it back, without the blanks at its ends, so a sheet
// looks the same after the hand and opened again. The sheet pads its names with blanks to one
// width, a blank being half a Chinese character in the 宋体 its lines were written for: each
// blank inside a line shows as an en space, which is that wide here too.
QString ShownLine(QStringView line) {
    while (!line.isEmpty() && IsBlank(line.front()))
        line = line.sliced(1);
    while (!line.isEmpty() && IsBlank(line.back()))
        line.chop(1);
    return line.toString().replace(u' ', QChar(0x2002));
}

// Every list alike (a loaded copy keeps neither the frame nor the scroll bars), so the lines
// of one column start where they do in the others. The lines are only read: no list takes the
// keyboard or marks a line.
void StyleList(KitListBox& list, const QFont& font) {
    list.setFrameShape(QFrame::NoFrame);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setFocusPolicy(Qt::NoFocus);
    list.setSelectionMode(QAbstractItemView::NoSelection);
    list.setFont(font);
}

} // namespace

ScoreForm::ScoreForm(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::LeftButton), State(*new KitListBox(this)),
      ID(*new KitLabel(this)), Tou(*new ImageControl(this)), Image1(*new ImageControl(this)) {
    setWindowTitle(QStringLiteral("战绩板"));
    std::vector<RecordsColumn> columns;
    for (int left : kColumnLeft)
        columns.push_back({left, kColumnWidth});
    setBackground([columns = std::move(columns)] {
        return RecordsBackground(kWidth, kHeight, QStringLiteral("战绩"), columns, 103, 493);
    });

    SetListText(State[0], kSheetBlack);
    State[0].Move(kColumnLeft[0], 103, kColumnWidth, 326);
    for (int s = 1; s < 8; ++s)
        State.Load(s);
    for (int s = 0; s < 8; ++s) {
        State[s].Move(kColumnLeft[s % 4], s < 4 ? 103 : 440, kColumnWidth, s < 4 ? 326 : 53);
        if (s < 4) {
            StyleList(State[s], DesignPixelFont(kSheetTextPixels, true));
            SetRowHeight(State[s], kSheetRowPixels);
        } else {
            StyleList(State[s], DesignFont(10.5, true));
            SetListColour(s, kRecordsRed);
        }
        FitWholeRows(State[s]);
        State[s].show();
    }

    Tou[0].setStretch(true);
    Tou[0].Move(kHeadLeft[0], 35, 45, 41);
    ID[0].setFont(DesignFont(9));
    ID[0].setAlignment(Qt::AlignCenter);
    ID[0].Move(kNameLeft[0], 77, 38, 14);
    SetPlatedText(ID[0], kSheetBlack);
    for (int s = 0; s < 4; ++s) {
        Tou.Load(s).Move(kHeadLeft[s], 35);
        ID.Load(s).Move(kNameLeft[s], 77);
        Tou[s].show();
        ID[s].show();
        DragBy(ID[s]);
    }

    SetUpClose(Image1, RecordsClosePicture(), {592, 6, 21, 17}, {634, 9, 18, 18});
}

QStringList ScoreForm::Lines(int list) const {
    QStringList lines;
    const KitListBox& box = State[list];
    for (int k = 0; k < box.count(); ++k)
        lines.append(box.item(k)->data(kLineRole).toString());
    return lines;
}

void ScoreForm::SetLines(int list, const QStringList& lines) {
    KitListBox& box = State[list];
    box.clear();
    for (const QString& line : lines) {
        auto* item = new QListWidgetItem(ShownLine(line), &box);
        item->setData(kLineRole, line);
    }
}

void ScoreForm::SetListColour(int list, QRgb colour) {
    SetListText(State[list], colour);
}

void ScoreForm::SetNameColour(int seat, QRgb colour) {
    SetPlatedText(ID[seat], colour);
}

} // namespace corvana
