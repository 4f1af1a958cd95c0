#include "controls/kit/text_controls.h"

#include <QEvent>

namespace corvana {

KitLabel::KitLabel(QWidget* parent) : KitControl<QLabel>(parent) {
    setTextFormat(Qt::PlainText);
    ZOrder(*this, 0);
}

void KitLabel::setCaption(const QString& caption) {
    setText(caption);
    FitCaption();
}

void KitLabel::setAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitCaption();
}

void KitLabel::FitCaption() {
    if (autoSize_)
        Move(Left(), Top(), sizeHint().width(), sizeHint().height());
}

void KitLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        FitCaption();
}

void KitLabel::CopyStateFrom(const KitLabel& source) {
    autoSize_ = source.autoSize_;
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
