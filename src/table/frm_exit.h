#pragma once

#include "controls/kit/text_controls.h"

#include <QPushButton>
#include <QWidget>

namespace corvana {

// The leave confirmation: one of three warnings over a confirm and a cancel button, in a small
// borderless window centred over the table window. The warnings are plain text for now; what the
// buttons do belongs to the handlers.
class frmExit : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 182;

    explicit frmExit(QWidget* owner);

    KitLabel& Image1; // the plain question
    KitLabel& Image2; // a hand is running
    KitLabel& Image3; // the hand is about to start
    QPushButton& pbCloseMe;
    QPushButton& pbCancel;

    // Shows the one warning that fits the moment: the start countdown first, then a running hand,
    // else the plain question.
    void ChooseWarning(bool startAnimRunning, bool gameRunning);
    // left = (owner width - width) / 2 + owner left, top likewise.
    void CentreOverOwner();

signals:
    void Confirmed();
    void Cancelled();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* owner_;
};

} // namespace corvana
