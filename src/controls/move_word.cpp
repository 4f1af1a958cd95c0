/*
 * Scrolls queued messages across a transparent strip, one step per tick of the step timer. Add
 * fills a fixed ring, or a pending list between one message's end and the next tick. Tick loads
 * the message at the read index, moves it kStepSize pixels left on each tick, then emits EndShow
 * and frees its slot. PrintText repaints the whole surface, back picture first, and hands it to
 * Present.
 */
#include "controls/move_word.h"

#include "controls/kit/shaped_surface.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace corvana {

namespace {
constexpr QRgb kKey = qRgb(255, 0, 0);

// Spaces, control and format characters draw nothing; a text made only of them would scroll an
// empty strip for its whole width.
bool DrawsNothing(const QString& text) {
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control ||
               c.category() == QChar::Other_Format;
    });
}

void DrawClipped(QPainter& painter, const QRect& area, const QString& text, quint32 colour) {
    painter.setClipRect(area);
    painter.setPen(FromVbColor(colour));
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, text);
}
} // namespace

int MarqueeStepTotal(double textWidth, int stripWidth, int stepSize) {
    // The sum is rounded before the integer division: text 100.4, strip 200 and step 6 give 300 /
    // 6 + 1 = 51.
    return static_cast<int>(std::lround(textWidth + stripWidth)) / stepSize + 1;
}

moveWord::moveWord(QWidget* parent, TimerDriver* timers)
    : ShapedControl(parent), timer_(this, timers) {
    QFont face(QStringLiteral("宋体"));
    face.setBold(true);
    face.setPointSize(18);
    setFont(face);
    connect(&timer_, &VbTimer::Timer, this, &moveWord::Tick);
}

void moveWord::setFontSize(int size) {
    QFont face = font();
    // 25 and above become 24, 8 and below stay 8: 30 gives 24, 5 gives 8.
    face.setPointSize(size >= 25 ? 24 : size <= 8 ? 8 : size);
    setFont(face);
}

void moveWord::setBackPic(const QPixmap& picture) {
    backPic_ = picture;
    if (!picture.isNull())
        Move(Left(), Top(), picture.width(), picture.height());
}

double moveWord::Add(const QString& text, quint32 fore, quint32 shade, quint8 priority) {
    const QString trimmed = text.trimmed();
    // Pending adds count against the ring too, so 198 queued plus 2 pending already refuses a
    // third.
    if (DrawsNothing(trimmed) || queued_ + static_cast<int>(pending_.size()) >= kRingSize)
        return 0;
    const MarqueeMessage message{++lastId_, trimmed, fore, shade};
    if (betweenMessages_)
        pending_.push_back({message, priority != 0});
    else
        Enqueue(message, priority != 0);
    if (!timer_.Enabled()) {
        timer_.setInterval(speed_);
        timer_.setEnabled(true);
        stepCount_ = 0;
        stepTotal_ = 0;
    }
    return message.id;
}

void moveWord::Enqueue(const MarqueeMessage& message, bool priority) {
    if (!priority || queued_ == 0) {
        ring_[write_] = message;
        write_ = (write_ + 1) % kRingSize;
    } else if (stepCount_ == 0) {
        // Nothing is on show, so the read index holds the first waiting message: the new one
        // goes in front of it.
        read_ = (read_ + kRingSize - 1) % kRingSize;
        ring_[read_] = message;
    } else {
        // The message on show was copied out of its slot, so the new one takes that slot and
        // the read index steps back over it.
        ring_[read_] = message;
        read_ = (read_ + kRingSize - 1) % kRingSize;
    }
    ++queued_;
}

void moveWord::Tick() {
    // The message is loaded before the pending adds are queued, so a pending priority message goes
    // right behind it.
    if (stepCount_ == 0) {
        betweenMessages_ = false;
        if (queued_ > 0)
            LoadNext();
        for (const PendingAdd& add : std::exchange(pending_, {}))
            Enqueue(add.message, add.priority);
    } else if (stepCount_ > stepTotal_ && stepTotal_ > 0) {
        emit EndShow(current_.id);
        betweenMessages_ = true;
        stepCount_ = 0;
        read_ = (read_ + 1) % kRingSize;
        --queued_;
    } else {
        PrintText(current_.text, current_.fore, current_.shade);
        ++stepCount_;
    }
}

void moveWord::Clear() {
    timer_.setEnabled(false);
    read_ = 0;
    write_ = 0;
    queued_ = 0;
    current_ = {};
    stepCount_ = 0;
    stepTotal_ = 0;
    betweenMessages_ = false;
    pending_.clear();
    PrintText(QString(), 0, 0);
}

void moveWord::LoadNext() {
    current_ = ring_[read_];
    // The two trailing spaces leave a gap behind the text before it counts as scrolled out.
    const double textWidth = QFontMetricsF(font()).horizontalAdvance(current_.text + "  ");
    stepTotal_ = MarqueeStepTotal(textWidth, width(), kStepSize);
    // With stepCount_ still 0 the text area is empty, so this paint shows only the background; the
    // text enters on the next tick.
    PrintText(current_.text, current_.fore, current_.shade);
    stepCount_ = 1;
}

void moveWord::PrintText(const QString& text, quint32 fore, quint32 shade) {
    QImage surface = BlankSurface();
    QPainter painter(&surface);
    if (!backPic_.isNull())
        painter.drawImage(rect(), CutOutColour(backPic_.toImage().scaled(size()), kKey));
    // Each step moves the text's left edge kStepSize further left: width 200 at step 10 gives x =
    // 140.
    const int x = width() - kStepSize * stepCount_;
    const QRect area(QPoint(x, 2), QPoint(width() - 1, height() - 1));
    if (!text.isEmpty() && area.isValid()) {
        painter.setFont(font());
        if (shadow_)
            DrawClipped(painter, area, text, shade);
        // The fore text is drawn one pixel up and left of the shade, so the shadow shows below and
        // to the right.
        DrawClipped(painter, area.translated(-1, -1), text, fore);
    }
    painter.end();
    Present(std::move(surface));
}

} // namespace corvana
