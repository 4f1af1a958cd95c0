#pragma once

#include "controls/kit/kit_control.h"
#include "controls/kit/vb_timer.h"
#include "controls/resource_bytes.h"

#include <QImage>

namespace corvana {

// Shows one cell of a sprite sheet (a PNG with alpha, cut into a grid of equal cells numbered
// row by row) and steps through the cells on a timer. A sheet's pixels are decoded when it is
// first painted: most sheets belong to awards and banners that stay hidden for a long while
// after the start, so neither the start nor the memory pays for them early. For the same reason
// the timer is held while the control is not on show (some sheets run hidden for a whole
// session); the control catches up the cells it missed when it comes on show.
class APNG : public KitControl<QWidget> {
    Q_OBJECT
public:
    APNG(ResourceBytes resources, QWidget* parent, TimerDriver* timers = nullptr);

    // Loads "APNG" resource `id`, to be drawn at (left, top) inside the control. A grid below
    // 1 x 1, an absent resource or bytes that are no picture leave everything as it was. The
    // cell counter is kept.
    void LoadAnimation(int id, int left, int top, int columns, int rows);
    // Stops the timer; a frame of 0 or more is shown.
    void Pause(int frame = -1);
    // Shows a frame of 0 or more, takes an interval above 0, then starts the timer.
    void Start(int frame = -1, int interval = 40);

    // A new element of a control array: the same pictures and timers; CopyStateFrom gives it
    // the rest.
    APNG* NewSibling() const;

    int Frame() const { return frame_; }
    // The cell on show, reducing the counter to the sheet's cell count as painting does.
    QRect ShownCell();
    const VbTimer& FrameTimer() const { return timer_; }

    // A new element of a control array: the source's place, tag and loaded sheet; its own timer
    // stays off.
    void CopyStateFrom(const APNG& source);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Show(int frame);
    void Step() { StepBy(1); }
    void StepBy(qint64 cells);

    // The sheet decoded and premultiplied at its first painting, so a frame is one rectangle copy.
    const QImage& Sheet();

    ResourceBytes resources_;
    TimerDriver* timers_;
    QByteArray sheetBytes_; // the loaded sheet as stored; empty: none loaded
    QImage sheet_;
    int columns_ = 0;
    int rows_ = 0;
    int left_ = 0;
    int top_ = 0;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    qint32 frame_ = 0;
    VbTimer timer_;
};

} // namespace corvana
