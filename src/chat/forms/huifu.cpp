/*
 * Builds the stock-phrase window. Both phrase lists share one place and style, and only one is
 * shown at a time. The two tab pictures swap between their shown and hidden looks in step with the
 * visible list. Form_Load refills both lists, and double-clicks are forwarded as LineDoubleClicked
 * with the list number and the current row.
 */
#include "chat/forms/huifu.h"

#include "chat/forms/huifu_art.h"
#include "table/design_font.h"
#include "table/table_pictures.h"

namespace corvana {
namespace {

// Picture resource numbers for each tab in its shown and hidden look.
constexpr quint16 kList2TabShown = 847;
constexpr quint16 kList2TabHidden = 846;
constexpr quint16 kList1TabShown = 849;
constexpr quint16 kList1TabHidden = 848;

// Design places in twips, applied in pixels.
constexpr double kTwips = 15.0;
// Divides every design value by 15 twips per pixel, for example Twips(185, 320, 4360, 2025) gives
// about 12.3, 21.3, 290.7 and 135 pixels.
DesignRect Twips(double left, double top, double width, double height) {
    return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

void StyleList(KitListBox& list) {
    QFont font = DesignFont(14.25);
    // The family list puts 宋体 first and keeps the design font's own family as a fallback.
    font.setFamilies({QStringLiteral("宋体"), font.family()});
    list.setFont(font);
    list.setFrameShape(QFrame::NoFrame);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, QColor(huifu::kListBackground));
    palette.setColor(QPalette::Text, QColor(huifu::kListText));
    palette.setColor(QPalette::Highlight, QColor(kPhraseSelection));
    palette.setColor(QPalette::HighlightedText, QColor(kPhraseSelectedText));
    list.setPalette(palette);
    // Both lists get the same place, so they overlap exactly and the hidden one is simply covered
    // by the one on show.
    list.Place(Twips(185, 320, 4360, 2025));
}

} // namespace

huifu::huifu(QWidget* mainWindow)
    : SideWindow(mainWindow, kWidth, kHeight, Qt::NoButton), List1(*new KitListBox(this)),
      List2(*new KitListBox(this)), Picture1(*new ImageControl(this)),
      Picture2(*new ImageControl(this)), Label1(*new KitLabel(this)) {
    setWindowTitle(QStringLiteral("常用短语"));
    // The close mark is drawn at kHuifuClose, and Label1 is placed on the same rectangle so a
    // click on the drawn mark lands on the label.
    setBackground([] { return HuifuBackground(kWidth, kHeight, kHuifuClose); });
    StyleList(List1);
    StyleList(List2);
    List2.setToolTip(QStringLiteral("双击后发送你想说的话"));
    List1.hide();
    Picture1.setStretch(true);
    Picture1.Place(Twips(360, 25, 840, 285));
    Picture2.setStretch(true);
    Picture2.Place(Twips(1440, 25, 840, 285));
    for (ImageControl* tab : {&Picture1, &Picture2})
        tab->setCursor(Qt::PointingHandCursor);
    Label1.Place({double(kHuifuClose.x()), double(kHuifuClose.y()), double(kHuifuClose.width()),
                  double(kHuifuClose.height())});
    Label1.setCursor(Qt::PointingHandCursor);
    Label1.setToolTip(QStringLiteral("关闭"));
    connect(&List1, &QListWidget::itemDoubleClicked, this,
            [this] { emit LineDoubleClicked(1, List1.currentRow()); });
    connect(&List2, &QListWidget::itemDoubleClicked, this,
            [this] { emit LineDoubleClicked(2, List2.currentRow()); });
    ShowList2();
}

void huifu::Form_Load(const QStringList& phrases1, const QStringList& phrases2) {
    List1.clear();
    List1.addItems(phrases1);
    List2.clear();
    List2.addItems(phrases2);
    ShowList2();
}

void huifu::ShowList2() {
    List2.show();
    List1.hide();
    LoadGifPicture(Picture1, kList2TabShown);
    LoadGifPicture(Picture2, kList1TabHidden);
}

// A click on the tab of the list already on show returns early, so the pictures are not reloaded.
void huifu::Picture1_Click() {
    if (!List2.isHidden())
        return;
    ShowList2();
}

void huifu::Picture2_Click() {
    if (!List1.isHidden())
        return;
    List1.show();
    List2.hide();
    LoadGifPicture(Picture1, kList2TabHidden);
    LoadGifPicture(Picture2, kList1TabShown);
}

} // namespace corvana
