#pragma once

#include <QObject>

class QWidget;

namespace corvana {

// The key-press event of a text control: one signal per key that types a character (Enter and
// Backspace included), with the character's code, before the control takes the key. Keys
// that type nothing (arrows, function keys, modifiers alone) are not reported.
class KeyPressEvents : public QObject {
    Q_OBJECT
public:
    explicit KeyPressEvents(QWidget& control);

signals:
    void KeyPress(qint16 keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& control_;
};

} // namespace corvana
