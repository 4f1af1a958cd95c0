/*
 * Styles text and lists on the records windows: chooses paper or the dark plate by contrast, fixes
 * row heights through a delegate, and trims lists to whole rows.
 */
#include "records/forms/records_text.h"

#include "controls/kit/text_controls.h"
#include "records/forms/records_art.h"
#include "records/forms/text_contrast.h"

#include <QStyledItemDelegate>
#include <algorithm>

namespace corvana {
namespace {

// Keeps the style's width hint and forces every row to one height.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(int pixels, QObject* parent) : QStyledItemDelegate(parent), pixels_(pixels) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(pixels_);
        return size;
    }

private:
    int pixels_;
};

} // namespace

QRgb PlateFor(QRgb textColour) {
    return ContrastRatio(textColour, kRecordsPaper) >= kReadableContrast ? kRecordsPaper
                                                                         : kRecordsPlate;
}

void SetPlatedText(QWidget& label, QRgb colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::Window, QColor(PlateFor(colour)));
    label.setPalette(palette);
    // Without autofill a label paints no Window colour, so the plate would not show.
    label.setAutoFillBackground(true);
}

void SetListText(KitListBox& list, QRgb colour) {
    QPalette palette = list.palette();
    palette.setColor(QPalette::Base, QColor(kRecordsPaper));
    palette.setColor(QPalette::Text, QColor(colour));
    list.setPalette(palette);
}

void SetRowHeight(KitListBox& list, int pixels) {
    // The list, as parent, owns the delegate.
    list.setItemDelegate(new FixedRowHeight(pixels, &list));
}

void FitWholeRows(KitListBox& list) {
    list.setUniformItemSizes(true);
    const bool empty = list.count() == 0;
    if (empty)
        list.addItem(QStringLiteral("0")); // a row to measure
    const int row = list.sizeHintForRow(0);
    if (empty)
        list.clear();
    // A zero row height gives nothing to divide by, so the list is left as it is.
    if (row <= 0)
        return;
    const int frame = 2 * list.frameWidth();
    // Example: height 313, no frame, 15-pixel rows gives 20 rows and a height of 300. At least one
    // row is kept even when the list is shorter than a row.
    const int rows = std::max(1, (static_cast<int>(list.Height()) - frame) / row);
    list.Move(list.Left(), list.Top(), list.Width(), rows * row + frame);
}

} // namespace corvana
