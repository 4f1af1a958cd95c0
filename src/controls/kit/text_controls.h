#pragma once

#include "controls/kit/kit_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/z_order.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QValidator>

namespace corvana {

// Texts come from the server and from players, so every text control shows plain text: markup
// is displayed as typed, never rendered.

class KitLabel : public KitControl<QLabel>, public Lightweight {
    Q_OBJECT
public:
    explicit KitLabel(QWidget* parent);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    // With AutoSize on, the label takes the size of its caption whenever caption or font change.
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

    MouseEvents& Mouse() { return mouse_; }

    void CopyStateFrom(const KitLabel& source);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitCaption();

    bool autoSize_ = false;
    MouseEvents mouse_{*this};
};

class KitTextBox : public KitControl<QLineEdit> {
    Q_OBJECT
public:
    explicit KitTextBox(QWidget* parent);

    // What the player types, pastes or drops stops at chars characters, and a longer text takes
    // no more; a text the program sets is kept whole.
    void setTypingLimit(int chars);

    void CopyStateFrom(const KitTextBox& source);

protected:
    bool event(QEvent* event) override;

private:
    friend class TypingLimitValidator;
    QValidator::State FitTyped(QString& text, int& caret) const;

    int typingLimit_ = 0;
    // Inside the handling of the player's input, and the text's length before it.
    bool playerInput_ = false;
    qsizetype lengthBefore_ = 0;
};

class KitListBox : public KitControl<QListWidget> {
    Q_OBJECT
public:
    explicit KitListBox(QWidget* parent) : KitControl<QListWidget>(parent) {}
    void CopyStateFrom(const KitListBox& source);
};

} // namespace corvana
