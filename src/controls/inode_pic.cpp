/*
 * Drives a picture button through three states kept in state_: 0 normal, 1 hover, 2 selected.
 * While the control is disabled, the disabled picture replaces whichever of these is current.
 * Mouse moves call MouseIn and presses call SelectItem, and each changes state only when the
 * target picture exists. Refresh picks the picture through ShownPicture, then Show scales it to
 * the control, cuts out its white pixels, centres the caption on top and hands the surface to
 * Present, which clips the widget to what was painted. The font setters do not repaint; the next
 * Refresh picks them up.
 */
#include "controls/inode_pic.h"

#include "controls/kit/narrow_font.h"
#include "controls/kit/shaped_surface.h"
#include "controls/kit/vb_units.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace corvana {

namespace {
// Only fully opaque pixels of exactly this colour become transparent, and Present's clipping then
// makes them unclickable too.
constexpr QRgb kCutOut = qRgb(255, 255, 255);
// What a caption leaves free at each end, clear of a button picture's rim.
constexpr int kCaptionMargin = 3;
} // namespace

inode_pic::inode_pic(QWidget* parent) : ShapedControl(parent) {
    setMouseTracking(true);
    // What a window that never saved the control's properties gets from their defaults.
    colour_ = VbRgb(255, 255, 255);
    fontSize_ = 10;
    // Paints at once, but with no font name set yet, so the caption is skipped and the surface
    // stays blank.
    setICaption(QStringLiteral("1"));
}

void inode_pic::setIState(quint8 state) {
    state_ = state;
    Refresh();
}

void inode_pic::setEnabled(bool enabled) {
    QWidget::setEnabled(enabled);
    Refresh();
}

void inode_pic::setICaption(const QString& caption) {
    caption_ = caption;
    Refresh();
}

void inode_pic::setIFontName(const QString& name) {
    fontName_ = name;
}

void inode_pic::setIFontSize(qint16 size) {
    fontSize_ = size;
}

void inode_pic::setMouseOriPic(const QPixmap& picture) {
    normalPic_ = picture;
    // Paints without the caption and leaves state_ alone, so a hovered or selected button shows
    // the normal picture until the next Refresh.
    if (!picture.isNull())
        Show(&picture, false);
}

void inode_pic::setMouseOriPicAndSize(const QPixmap& picture) {
    // Resizing first lets Show scale the picture 1:1: an 80×24 picture makes an 80×24 control.
    if (!picture.isNull())
        Move(Left(), Top(), picture.width(), picture.height());
    setMouseOriPic(picture);
}

void inode_pic::init() {
    QWidget::setEnabled(true);
    // A null surface leaves the clip outside the widget, so nothing is drawn or hit until the next
    // paint.
    Present(QImage());
    caption_.clear();
    fontName_ = QStringLiteral("宋体");
    fontSize_ = 10;
    colour_ = 0;
    normalPic_ = hoverPic_ = selectedPic_ = cursorPic_ = QPixmap();
}

void inode_pic::MouseIn() {
    // Hover starts only from the normal state, so a selected button stays selected as the pointer
    // crosses it.
    if (isEnabled() && state_ == 0 && !hoverPic_.isNull()) {
        state_ = 1;
        Refresh();
    }
}

void inode_pic::MouseOut() {
    if (isEnabled() && state_ == 1 && !normalPic_.isNull()) {
        state_ = 0;
        Refresh();
    }
}

void inode_pic::SelectItem() {
    if (!isEnabled())
        return;
    // ItemSelected is emitted on every enabled call, even when already selected or with no
    // selected picture.
    if (state_ != 2 && !selectedPic_.isNull()) {
        state_ = 2;
        Refresh();
    }
    emit ItemSelected();
}

const QPixmap* inode_pic::ShownPicture() const {
    // state_ is kept, so re-enabling brings back the previous state's picture.
    if (!isEnabled())
        return &disabledPic_;
    switch (state_) {
    case 0:
        return &normalPic_;
    case 1:
        return &hoverPic_;
    case 2:
        return &selectedPic_;
    default:
        // Show then draws the caption alone.
        return nullptr;
    }
}

void inode_pic::Refresh() {
    Show(ShownPicture(), true);
    // Clearing the cursor picture leaves the last cursor set.
    if (!cursorPic_.isNull())
        setCursor(QCursor(cursorPic_));
}

void inode_pic::Show(const QPixmap* picture, bool withCaption) {
    QImage surface = BlankSurface();
    QPainter painter(&surface);
    // scaled() with its default fast transformation copies pixels without blending, so white stays
    // exactly white for CutOutColour.
    if (picture && !picture->isNull() && !size().isEmpty())
        painter.drawImage(
            0, 0, CutOutColour(picture->toImage().scaled(size(), Qt::IgnoreAspectRatio), kCutOut));
    if (withCaption && !fontName_.isEmpty() && !caption_.isEmpty() && fontSize_ > 0) {
        QFont face(fontName_);
        face.setPointSize(fontSize_);
        // A caption wider than the button would lose its ends.
        NarrowToFit(face, caption_, width() - 2 * kCaptionMargin);
        painter.setFont(face);
        painter.setPen(FromVbColor(colour_));
        const QFontMetrics metrics(face);
        const QSize text = metrics.size(Qt::TextSingleLine, caption_);
        // Width 60 with a 40-pixel text gives x = 10; height 24 with a 16-pixel line gives a top
        // of 4, and adding the ascent turns that into the baseline.
        painter.drawText((width() - text.width()) / 2,
                         (height() - text.height()) / 2 + metrics.ascent(), caption_);
    }
    // The painter must let go of the surface before it is moved away.
    painter.end();
    Present(std::move(surface));
}

void inode_pic::mouseMoveEvent(QMouseEvent* event) {
    if (!isEnabled())
        return;
    emit MouseMove(VbButton(event->buttons()), VbShift(event->modifiers()), event->position().x(),
                   event->position().y());
    MouseIn();
}

void inode_pic::mousePressEvent(QMouseEvent* event) {
    if (!isEnabled())
        return;
    emit MouseDown(VbButton(event->button()), VbShift(event->modifiers()), event->position().x(),
                   event->position().y());
    // MouseDown is emitted before ItemSelected.
    SelectItem();
}

void inode_pic::mouseReleaseEvent(QMouseEvent* event) {
    if (isEnabled())
        emit MouseUp(VbButton(event->button()), VbShift(event->modifiers()), event->position().x(),
                     event->position().y());
}

void inode_pic::mouseDoubleClickEvent(QMouseEvent*) {
    emit DblClick();
}

void inode_pic::resizeEvent(QResizeEvent*) {
    // The surface is built at the current size, so a resize needs a new one.
    Refresh();
}

} // namespace corvana
