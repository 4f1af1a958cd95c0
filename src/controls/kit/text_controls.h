#pragma once

#include "controls/kit/kit_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/z_order.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace corvana {

// Texts come from the server and from players, so every text control shows plain text: markup
// is displayed as typed, never rendered.

class KitLabel : public KitControl<QLabel>, public Lightweight {
    Q_OBJECT
public:
    explicit KitLabel(QWidget* parent);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

    MouseEvents& Mouse() { return mouse_; }

    void CopyStateFrom(const KitLabel& source);

private:
    MouseEvents mouse_{*this};
};

class KitTextBox : public KitControl<QLineEdit> {
    Q_OBJECT
public:
    explicit KitTextBox(QWidget* parent) : KitControl<QLineEdit>(parent) {}
    void CopyStateFrom(const KitTextBox& source);
};

class KitListBox : public KitControl<QListWidget> {
    Q_OBJECT
public:
    explicit KitListBox(QWidget* parent) : KitControl<QListWidget>(parent) {}
    void CopyStateFrom(const KitListBox& source);
};

} // namespace corvana
