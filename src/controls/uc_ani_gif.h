#pragma once

#include "controls/gif/gif_animation.h"
#include "controls/gif/gif_composer.h"
#include "controls/gif/gif_stretch.h"
#include "controls/kit/kit_control.h"
#include "controls/kit/mouse_events.h"
#include "controls/kit/vb_timer.h"
#include "controls/kit/vb_units.h"

#include <QByteArrayView>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <memory>

namespace corvana {

class RemoteRead;

// Plays an animated GIF inside its rectangle. Every frame is decoded when the file is loaded;
// a timer steps through the frames with each frame's own delay, counts loops and blanks the
// control when the loop budget is used up. Showing the control plays, hiding it pauses.
class ucAniGIF : public KitControl<QWidget> {
    Q_OBJECT
public:
    explicit ucAniGIF(QWidget* parent, TimerDriver* timers = nullptr);
    ~ucAniGIF() override;

    // The shown frame as a one-frame GIF file; empty while nothing is shown.
    QByteArray AnimatedGIF() const;
    // Loads a GIF file; empty bytes stop and blank the control.
    void setAnimatedGIF(QByteArrayView gifFile);

    int FrameCount() const;
    // The logical size, in the container's units, rounded down.
    int ActualWidth() const;
    int ActualHeight() const;

    // 0 actual size, 1 proportional, 2 fill, 3 shrink only, 4 autosize.
    int Stretch() const { return stretch_; }
    void setStretch(int stretch);
    // Shortest time between frames in ms, 10..32700.
    int MinFrameDelay() const { return minFrameDelay_; }
    void setMinFrameDelay(int ms);
    // Plays of the animation before it ends; 0 plays forever. Every load takes the file's count.
    int loops() const { return loops_; }
    void setLoops(int count);
    // -1 while nothing is shown, 0 when playing forever.
    qint64 LoopsRemaining() const;
    // Bit 0 flips left to right, bit 1 top to bottom.
    int Mirrored() const { return mirrored_; }
    void setMirrored(int style);
    // Read: 0 stopped, 1 running, 2 paused. Set: 0 stop (blank), 1 play, 2 pause, 3 step,
    // 4 restart; only while a frame is shown.
    int Action() const { return state_; }
    void setAction(int action);
    // 0 starts playing at load; 1 waits 20 ms before the first step; 2 and 3 do not start by
    // themselves (Action 1 or 4, or showing the control, starts them). Applies from the next load.
    int DelayAnimation() const { return delayAnimation_; }
    void setDelayAnimation(int mode);

    // The picture of pointer 99.
    const QPixmap& MouseIcon() const { return mouseIcon_; }
    // No picture also puts the pointer back to 0.
    void setMouseIcon(const QPixmap& MousePic);
    // 0 the container's pointer, 1..15 stock shapes, 99 MouseIcon; other values are ignored.
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int Pointer);

    // The units of the container, for the mouse events and the actual size.
    void setContainerScale(ScaleMode mode) { containerScale_ = mode; }

    bool LoadAnimatedGIF_Array(QByteArrayView bytes);
    // Reads a GIF from an http or https address or a file in the background; the outcome comes
    // as RemoteLoadComplete (then a load) or RemoteLoadFailure. A read still running is dropped;
    // an empty path does nothing.
    void LoadAnimatedGIF_Remote(const QString& RemotePath);
    void Refresh() { update(); }

    // 1..frame count; 0 while nothing is shown.
    int CurrentFrame() const { return currentFrame_; }
    // The picture of the current frame at the logical size (transparent where the background
    // shows through); null while nothing is shown.
    const QImage& ShownImage() const { return shown_; }
    const VbTimer& PlaybackTimer() const { return timer_; }

signals:
    void Click();
    void MouseDown(qint16 button, qint16 shift, float x, float y);
    void MouseUp(qint16 button, qint16 shift, float x, float y);
    void MouseMove(qint16 button, qint16 shift, float x, float y);
    void LoopsEnded();
    // A remote read brought a GIF file; its screen size in the container's units. Setting
    // Cancel keeps the control as it was, otherwise the file is loaded.
    void RemoteLoadComplete(float gifWidth, float gifHeight, bool& Cancel);
    // A remote read failed, or what it brought is no GIF file; the control stays as it was.
    void RemoteLoadFailure();
    // The last frame of the file has been shown.
    void reportOver(int curFrame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class TimerKind { Stop, Frame, DelayedStart };

    int LoadGIF(QByteArrayView source);
    bool LoadAndFit(QByteArrayView source);
    void ClearGIF();
    bool StartStopTimer(TimerKind kind);
    void OnTimer();
    void OnRemoteRead(const QByteArray& bytes);
    void StepFrame();
    void ShowFrame(int frame);
    void FitToStretch();
    int FrameInterval() const;
    float ToContainer(double pixels) const;

    GifAnimation animation_;
    std::unique_ptr<GifComposer> composer_;
    QImage shown_;
    GifStretchScale scale_{0.0f, 0.0f};
    int stretch_ = 1;
    int minFrameDelay_ = 50;
    int loops_ = 0;
    qint64 loopsDone_ = 0;
    int mirrored_ = 0;
    int state_ = 0;
    int currentFrame_ = 0;
    int delayAnimation_ = 1;
    bool delayedStartArmed_ = false;
    bool fitting_ = false;
    ScaleMode containerScale_ = ScaleMode::Pixels;
    QPixmap mouseIcon_;
    int mousePointer_ = 0;
    TimerDriver* timers_;
    VbTimer timer_;
    std::unique_ptr<RemoteRead> remote_;
    MouseEvents mouse_{*this};
};

} // namespace corvana
