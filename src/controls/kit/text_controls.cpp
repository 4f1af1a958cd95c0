#include "controls/kit/text_controls.h"

namespace corvana {

KitLabel::KitLabel(QWidget* parent) : KitControl<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    ZOrder(*this, 0);
}

void KitLabel::CopyStateFrom(const KitLabel& source) {
    setText(source.text());
    setAlignment(source.alignment());
    setWordWrap(source.wordWrap());
    setAutoFillBackground(source.autoFillBackground());
    CopyKitStateFrom(source);
}

void KitTextBox::CopyStateFrom(const KitTextBox& source) {
    setText(source.text());
    setMaxLength(source.maxLength());
    setReadOnly(source.isReadOnly());
    CopyKitStateFrom(source);
}

void KitListBox::CopyStateFrom(const KitListBox& source) {
    for (int row = 0; row < source.count(); ++row)
        addItem(source.item(row)->text());
    CopyKitStateFrom(source);
}

} // namespace corvana
