#pragma once

#include <QObject>

class QWidget;

namespace corvana {

// The key-down event of a control that can hold the keyboard focus, as a signal with the key
// coded as in vb_units.h. The key still reaches the control. A container does not report the
// keys of a control inside it that holds its window's focus.
class KeyEvents : public QObject {
    Q_OBJECT
public:
    explicit KeyEvents(QWidget& control);

signals:
    void KeyDown(qint16 keyCode, qint16 shift);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& control_;
};

} // namespace corvana
