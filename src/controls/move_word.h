#pragma once

#include "controls/kit/shaped_control.h"
#include "controls/kit/timer_driver.h"
#include "controls/kit/vb_timer.h"
#include "controls/kit/vb_units.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <vector>

namespace corvana {

// Steps a message needs to cross a strip: one per stepSize pixels of (text + strip) width, plus
// the step that paints it at the strip's right edge.
int MarqueeStepTotal(double textWidth, int stripWidth, int stepSize);

// A transparent strip that scrolls queued messages from right to left, one at a time.
class moveWord : public ShapedControl {
    Q_OBJECT
public:
    static constexpr int kRingSize = 200;
    static constexpr int kStepSize = 6;
    static constexpr quint32 kLightCyan = VbRgb(128, 255, 255);

    explicit moveWord(QWidget* parent, TimerDriver* timers = nullptr);

    // Clamped to 8..24 points.
    void setFontSize(int size);
    // Interval of the step timer; it applies when the first Add starts the timer.
    void setSpeed(int ms) { speed_ = ms; }
    // Switches the shadow under the text on or off.
    void setFontBold(bool shadow) { shadow_ = shadow; }
    const QPixmap& BackPic() const { return backPic_; }
    void setBackPic(const QPixmap& picture);

    // Queues a message and returns its id (1, 2, 3... per control). A priority message is shown
    // right after the one on show (first when none is on show), before all waiting ones.
    // Returns 0 and queues nothing for a text that draws nothing, or when 200 messages are
    // queued: a waiting message is never overwritten.
    double Add(const QString& text, quint32 fore = kLightCyan, quint32 shade = kLightCyan,
               quint8 priority = 0);

    // Drops every message, the one on show included, and leaves the strip empty with its step
    // timer stopped (the next Add starts it); ids go on.
    void Clear();

    // Paints one step of the text at the current step count.
    void PrintText(const QString& text, quint32 fore, quint32 shade);

    const QString& ShownText() const { return current_.text; }
    int StepCount() const { return stepCount_; }
    int StepTotal() const { return stepTotal_; }
    const VbTimer& StepTimer() const { return timer_; }

signals:
    // Once for each message that has scrolled out.
    void EndShow(double id);

private:
    struct MarqueeMessage {
        double id = 0;
        QString text;
        quint32 fore = 0;
        quint32 shade = 0;
    };
    struct PendingAdd {
        MarqueeMessage message;
        bool priority;
    };

    void Enqueue(const MarqueeMessage& message, bool priority);
    void Tick();
    void LoadNext();

    std::array<MarqueeMessage, kRingSize> ring_;
    int read_ = 0;
    int write_ = 0;
    int queued_ = 0; // slots in use, the message on show included
    MarqueeMessage current_;
    int stepCount_ = 0;
    int stepTotal_ = 0;
    int speed_ = 100;
    bool shadow_ = false;
    double lastId_ = 0;
    // From the end of one message to the next tick, new messages wait for that tick, so that a
    // priority message cannot take the slot of the message about to be loaded.
    bool betweenMessages_ = false;
    std::vector<PendingAdd> pending_;
    QPixmap backPic_;
    VbTimer timer_;
};

} // namespace corvana
