#pragma once

#include "controls/kit/image_control.h"
#include "controls/windows/owned_window.h"

#include <QPixmap>

namespace corvana {

// The leave confirmation: one of three warning pictures over a confirm and a cancel button, in
// a small window the table window owns, centred over it and kept in front of every window of the
// program. The buttons and Esc only relay; what a confirm does belongs to its controller. While
// the window holds the keyboard, every other key acts where the table's keyboard is, as it would
// with no question in front.
class frmExit : public OwnedWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 182;

    // Form_Load. With the advert pane over the table the window goes without its background
    // picture, as long as this load of it lives.
    frmExit(QWidget* owner, bool advertShown);

    ImageControl& Image3;    // the hand is about to start
    ImageControl& Image2;    // a hand is running
    ImageControl& Image1;    // the plain question
    ImageControl& pbCloseMe; // its Tag is the pair's hover state: "1" while one shows hover
    ImageControl& pbCancel;

    // Shows the one warning that fits the moment: the start countdown first, then a running hand,
    // else the plain question.
    void ChooseWarning(bool startAnimRunning, bool gameRunning);
    // left = (owner width - width) / 2 + owner left, top likewise.
    void CentreOverOwner();
    // Both buttons stop taking clicks, so a leave under way cannot be confirmed or cancelled
    // again from within its pauses.
    void DisableButtons();
    bool HasBackground() const { return !background_.isNull(); }

signals:
    void Confirmed();
    void Cancelled();
    void Dismissed(); // Esc

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void pbCloseMe_MouseMove();
    void pbCancel_MouseMove();
    void Form_MouseMove();

    QPixmap background_;
};

} // namespace corvana
