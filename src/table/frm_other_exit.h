#pragma once

#include "controls/kit/text_controls.h"

#include <QPushButton>
#include <QWidget>

namespace corvana {

// The notice window: a server or coin-shortage text with a confirm and a cancel button, shown
// topmost over the table window. What the buttons do belongs to the handlers.
class frmOtherExit : public QWidget {
    Q_OBJECT
public:
    explicit frmOtherExit(QWidget* owner);

    KitLabel& Label1;

    // Puts text in Label1, centres the window over its owner, keeps it on top and shows it.
    void ShowNotice(const QString& text);

signals:
    void Confirmed();
    void Cancelled();

private:
    QWidget* owner_;
    QPushButton confirm_;
    QPushButton cancel_;
};

} // namespace corvana
