/*
 * Draws the back picture stretched to the control, with the text in bold white in the lower right
 * corner, then cuts pure red out of the result to shape the control. Every setter redraws through
 * Refresh, and mouse moves are passed on while the control is enabled.
 */
#include "controls/i_pic.h"

#include "controls/kit/shaped_surface.h"
#include "controls/kit/vb_units.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace corvana {

iPic::iPic(QWidget* parent) : ShapedControl(parent) {
    setMouseTracking(true);
}

void iPic::setFontSize(int size) {
    QFont face = font();
    // Sizes of 13 or more become 12, and 8 or less become 8: 20 gives 12, 5 gives 8, 10 stays 10.
    face.setPointSize(size >= 13 ? 12 : size <= 8 ? 8 : size);
    setFont(face);
    Refresh();
}

void iPic::setText(const QString& text) {
    text_ = text;
    Refresh();
}

void iPic::setBackPic(const QPixmap& picture) {
    backPic_ = picture;
    // A null picture is stored but the control keeps its size and nothing is redrawn.
    if (picture.isNull())
        return;
    // Keeps the position and takes the picture's size.
    Move(Left(), Top(), picture.width(), picture.height());
    Refresh();
}

void iPic::Refresh() {
    QImage surface = BlankSurface();
    // Without a picture or with an empty size, the blank surface is presented as it is.
    if (!backPic_.isNull() && !size().isEmpty()) {
        QPainter painter(&surface);
        painter.drawImage(0, 0, backPic_.toImage().scaled(size(), Qt::IgnoreAspectRatio));
        if (!text_.isEmpty()) {
            QFont face = font();
            face.setBold(true);
            painter.setFont(face);
            painter.setPen(Qt::white);
            const QFontMetrics metrics(face);
            const QSize box = metrics.size(Qt::TextSingleLine, text_);
            // The text's box is set flush with the right and bottom edges; adding the ascent turns
            // the box's top into a baseline.
            painter.drawText(width() - box.width(), height() - box.height() + metrics.ascent(),
                             text_);
        }
        painter.end();
        // Red is cut after the text is drawn, so white text is never removed.
        surface = CutOutColour(surface, qRgb(255, 0, 0));
    }
    Present(std::move(surface));
}

void iPic::mouseMoveEvent(QMouseEvent* event) {
    if (isEnabled())
        emit MouseMove(VbButton(event->buttons()), VbShift(event->modifiers()),
                       event->position().x(), event->position().y());
}

} // namespace corvana
