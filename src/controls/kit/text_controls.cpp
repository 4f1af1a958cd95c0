#include "controls/kit/text_controls.h"

#include <QEvent>
#include <algorithm>
#include <utility>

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

// Qt checks every change of the text here, the program's included; the box tells them apart.
class TypingLimitValidator : public QValidator {
public:
    explicit TypingLimitValidator(KitTextBox& box) : QValidator(&box), box_(box) {}
    State validate(QString& text, int& caret) const override { return box_.FitTyped(text, caret); }

private:
    const KitTextBox& box_;
};

KitTextBox::KitTextBox(QWidget* parent) : KitControl<QLineEdit>(parent) {
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { lengthBefore_ = text.size(); });
}

void KitTextBox::setTypingLimit(int chars) {
    typingLimit_ = chars;
    if (chars > 0 && !validator())
        setValidator(new TypingLimitValidator(*this));
}

// The player's input: keys (pasting included), input methods, drops, the middle button's paste
// and the context menu's.
bool KitTextBox::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu: {
        const bool outer = std::exchange(playerInput_, true);
        const bool handled = KitControl<QLineEdit>::event(event);
        playerInput_ = outer;
        return handled;
    }
    default:
        return KitControl<QLineEdit>::event(event);
    }
}

// The characters an input put in stand just before the caret: what goes past the limit is cut
// from their end, as the limit would have stopped them.
QValidator::State KitTextBox::FitTyped(QString& text, int& caret) const {
    if (!playerInput_ || typingLimit_ <= 0)
        return QValidator::Acceptable;
    const qsizetype room = std::max<qsizetype>(typingLimit_, lengthBefore_);
    const qsizetype excess = text.size() - room;
    if (excess <= 0)
        return QValidator::Acceptable;
    if (excess > caret)
        return QValidator::Invalid;
    text.remove(caret - excess, excess);
    caret -= static_cast<int>(excess);
    return QValidator::Acceptable;
}

void KitTextBox::CopyStateFrom(const KitTextBox& source) {
    setText(source.text());
    setMaxLength(source.maxLength());
    setTypingLimit(source.typingLimit_);
    setReadOnly(source.isReadOnly());
    CopyKitStateFrom(source);
}

void KitListBox::CopyStateFrom(const KitListBox& source) {
    for (int row = 0; row < source.count(); ++row)
        addItem(source.item(row)->text());
    CopyKitStateFrom(source);
}

} // namespace corvana
