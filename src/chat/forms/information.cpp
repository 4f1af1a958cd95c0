#include "chat/forms/information.h"

#include "chat/forms/information_art.h"
#include "table/design_font.h"

#include <QPainter>

namespace corvana {
namespace {

// Left 1920 twips, from 465 twips down in steps of 495, 1020 by 225 twips before they fit their
// text.
constexpr double kRowLeft = 128;
constexpr double kFirstRowTop = 31;
constexpr double kRowStep = 33;
constexpr double kRowWidth = 68;
constexpr double kRowHeight = 15;
// A row reaches at most to the paper's edge, so a long name is cut there rather than run over
// the frame, where it could not be read.
constexpr int kRowMostWidth = kInformationWidth - 10 - static_cast<int>(kRowLeft);

} // namespace

Information::Information(QWidget* mainWindow)
    : OwnedWindow(mainWindow, Qt::WindowDoesNotAcceptFocus), Inf(*new KitLabel(this)),
      background_(InformationBackground()) {
    setWindowTitle(QStringLiteral("Information"));
    setMouseTracking(true);
    setFixedSize(kInformationWidth, kInformationHeight);

    // The rows at their design size first; then each fits its text, in 12 points, on the card.
    KitLabel& first = Inf[0];
    first.Move(kRowLeft, kFirstRowTop, kRowWidth, kRowHeight);
    first.setFont(DesignFont(12));
    first.setAutoSize(true);
    first.setAutoFillBackground(false);
    QPalette palette = first.palette();
    palette.setColor(QPalette::WindowText, QColor(kCardValueText));
    first.setPalette(palette);
    first.setMaximumWidth(kRowMostWidth);
    first.show();
    for (int row = 1; row < kRows; ++row) {
        KitLabel& label = Inf.Load(row);
        label.setMaximumWidth(kRowMostWidth);
        label.Move(kRowLeft, kFirstRowTop + row * kRowStep);
        label.show();
    }
}

void Information::paintEvent(QPaintEvent*) {
    QPainter(this).drawPixmap(0, 0, background_);
}

void Information::mouseMoveEvent(QMouseEvent*) {
    emit PointerMoved();
}

} // namespace corvana
