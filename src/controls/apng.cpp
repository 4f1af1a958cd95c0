/*
 * Draws one cell of a grid sheet taken from resource bytes and advances the cell on a VbTimer.
 * LoadAnimation reads only the picture header to size the cells and keeps the raw bytes. Sheet
 * decodes those bytes on the first paint, and ShownCell maps the counter frame_ to a cell
 * rectangle by reducing it modulo the cell count. The timer is held on hide and released on show,
 * and the ticks it reports as missed are added through StepBy.
 */
#include "controls/apng.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <limits>

namespace corvana {

APNG::APNG(ResourceBytes resources, QWidget* parent, TimerDriver* timers)
    : KitControl<QWidget>(parent), resources_(std::move(resources)), timers_(timers),
      timer_(this, timers) {
    connect(&timer_, &VbTimer::Timer, this, &APNG::Step);
    timer_.Hold(); // not on show until shown
}

APNG* APNG::NewSibling() const {
    return new APNG(resources_, parentWidget(), timers_);
}

void APNG::LoadAnimation(int id, int left, int top, int columns, int rows) {
    // The grid check also guards the divisions that size the cells below.
    if (columns < 1 || rows < 1 || !resources_)
        return;
    QByteArray bytes = resources_(QStringLiteral("APNG"), id);
    QBuffer buffer(&bytes);
    QImageReader header(&buffer);
    const QSize size = header.size(); // read from the header: no pixel is decoded yet
    if (!header.canRead() || size.isEmpty())
        return;
    sheetBytes_ = std::move(bytes);
    // Dropping the decoded image makes the next paint decode the new bytes instead of drawing the
    // old sheet.
    sheet_ = QImage();
    columns_ = columns;
    rows_ = rows;
    left_ = left;
    top_ = top;
    // Integer division: a sheet 100 pixels wide with 3 columns gives cells 33 wide, and its last
    // pixel column is never drawn.
    cellWidth_ = size.width() / columns;
    cellHeight_ = size.height() / rows;
}

const QImage& APNG::Sheet() {
    if (sheet_.isNull() && !sheetBytes_.isEmpty()) {
        sheet_ = QImage::fromData(sheetBytes_).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // Pixels that do not decode are dropped once, not decoded again at every paint.
        if (sheet_.isNull())
            sheetBytes_.clear();
    }
    return sheet_;
}

void APNG::CopyStateFrom(const APNG& source) {
    CopyKitStateFrom(source);
    resources_ = source.resources_;
    sheetBytes_ = source.sheetBytes_;
    sheet_ = source.sheet_;
    columns_ = source.columns_;
    rows_ = source.rows_;
    left_ = source.left_;
    top_ = source.top_;
    cellWidth_ = source.cellWidth_;
    cellHeight_ = source.cellHeight_;
    frame_ = source.frame_;
}

void APNG::Pause(int frame) {
    timer_.setEnabled(false);
    if (frame >= 0)
        Show(frame);
}

void APNG::Start(int frame, int interval) {
    if (frame >= 0)
        Show(frame);
    if (interval > 0)
        timer_.setInterval(interval);
    timer_.setEnabled(true);
}

void APNG::Show(int frame) {
    frame_ = frame;
    ShownCell();
    update();
}

// The counter runs up to the largest qint32 and wraps to 0; with a sheet, painting reduces it to
// the sheet's cell count, so stepping is counted in that count.
void APNG::StepBy(qint64 cells) {
    // 2^31, so every value reduced by it fits back into qint32.
    constexpr qint64 kCounterWrap = qint64(std::numeric_limits<qint32>::max()) + 1;
    const qint64 wrap =
        sheetBytes_.isEmpty() ? kCounterWrap : std::min(qint64(columns_) * rows_, kCounterWrap);
    // Reducing both terms first keeps the sum below twice the wrap. With 4 cells, frame_ 3 and
    // cells 6, the result is (3 + 2) % 4 = 1.
    frame_ = static_cast<qint32>((frame_ % wrap + cells % wrap) % wrap);
    ShownCell();
    update();
}

QRect APNG::ShownCell() {
    if (sheetBytes_.isEmpty())
        return {};
    const qint64 cells = qint64(columns_) * rows_;
    // The reduction is written back, so Frame() reports the reduced counter after a paint.
    frame_ = static_cast<qint32>(frame_ % cells);
    // Cells are numbered row by row: with 4 columns, frame 6 is column 2 of row 1.
    return QRect((frame_ % columns_) * cellWidth_, (frame_ / columns_) * cellHeight_, cellWidth_,
                 cellHeight_);
}

void APNG::showEvent(QShowEvent*) {
    // Release reports the ticks held back while hidden, and they are stepped in one go.
    if (const qint64 missed = timer_.Release())
        StepBy(missed);
}

void APNG::hideEvent(QHideEvent*) {
    timer_.Hold();
}

void APNG::paintEvent(QPaintEvent*) {
    const QRect cell = ShownCell();
    if (cell.isEmpty() || Sheet().isNull())
        return;
    QPainter painter(this);
    // sheet_ is drawn unscaled at (left_, top_); Sheet() above has just made sure it is decoded.
    painter.drawImage(QRect(left_, top_, cellWidth_, cellHeight_), sheet_, cell);
}

} // namespace corvana
