/*
 * Drives the animated GIF control. LoadGIF decodes the bytes into animation_, builds a composer
 * that renders frames, applies the mirror style and stretch scale and shows frame 1. It then
 * starts the timer, either at once or through a short delayed start. Each timer tick steps one
 * frame and re-arms the timer with that frame's delay, and StepFrame counts loops and blanks the
 * control when the budget runs out. state_ (0 stopped, 1 running, 2 paused) and currentFrame_ (0
 * blank) are shared by setAction, the setters and the show and hide handlers. Setters that change
 * the frames pause first and resume only if playback was running.
 */
#include "controls/uc_ani_gif.h"

#include "controls/gif/gif_frame_encoder.h"
#include "controls/gif/gif_mirror.h"
#include "controls/kit/mouse_pointer.h"
#include "controls/remote_read.h"

#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvana {

namespace {

// Length of the single tick that precedes the first step in delayed-start mode.
constexpr int kDelayedStartMs = 20;
// The signature and the logical screen size come first; a read no longer than this is no GIF.
constexpr qsizetype kShortestRemoteGif = 15;

// std::nearbyint in the default rounding mode rounds halves to even: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

ucAniGIF::ucAniGIF(QWidget* parent, TimerDriver* timers)
    : KitControl<QWidget>(parent), timers_(timers), timer_(this, timers) {
    connect(&timer_, &VbTimer::Timer, this, &ucAniGIF::OnTimer);
    connect(&mouse_, &MouseEvents::Click, this, &ucAniGIF::Click);
    // Builds a slot that converts the pixel coordinates into container units before emitting the
    // given signal.
    const auto forward = [this](void (ucAniGIF::*signal)(qint16, qint16, float, float)) {
        return [this, signal](qint16 button, qint16 shift, double x, double y) {
            emit(this->*signal)(button, shift, ToContainer(x), ToContainer(y));
        };
    };
    connect(&mouse_, &MouseEvents::MouseDown, this, forward(&ucAniGIF::MouseDown));
    connect(&mouse_, &MouseEvents::MouseUp, this, forward(&ucAniGIF::MouseUp));
    connect(&mouse_, &MouseEvents::MouseMove, this, forward(&ucAniGIF::MouseMove));
}

ucAniGIF::~ucAniGIF() = default;

float ucAniGIF::ToContainer(double pixels) const {
    // Rounded down after conversion, so 10.7 units report as 10.
    return static_cast<float>(std::floor(PixelsToUnits(pixels, containerScale_)));
}

// Loading

void ucAniGIF::ClearGIF() {
    // The timer stops before the frames go, so no tick steps through a cleared animation.
    StartStopTimer(TimerKind::Stop);
    animation_.ClearGIF();
    composer_.reset();
    currentFrame_ = 0;
    shown_ = QImage();
    update();
}

int ucAniGIF::LoadGIF(QByteArrayView source) {
    ClearGIF();
    // Reset before decoding, so a failed load leaves no scale or loop count from the previous
    // file.
    scale_ = {0.0f, 0.0f};
    loops_ = 0;
    if (source.isEmpty() || animation_.LoadGIF(source) == 0) {
        ClearGIF();
        return 0;
    }
    // The file's loop count replaces any value from setLoops.
    loops_ = animation_.LoopCount();
    composer_ = std::make_unique<GifComposer>(animation_, ChooseGifCanvas(animation_, false));
    // New frames are unmirrored, so they are brought from style 0 to the current style.
    MirrorFrames(animation_, mirrored_, 0, false);
    int width = this->width();
    int height = this->height();
    CalcStretchScale(stretch_, animation_.MaxW(), animation_.MaxH(), width, height, scale_);
    ShowFrame(1);
    // Every frame is decoded by now; only the first step may wait.
    if (delayAnimation_ != 0 && animation_.FrameCount() > 1)
        StartStopTimer(TimerKind::DelayedStart);
    else if ((delayAnimation_ & 2) == 0)
        StartStopTimer(TimerKind::Frame);
    // 0 only on the failed path above.
    return animation_.FrameCount();
}

bool ucAniGIF::LoadAndFit(QByteArrayView source) {
    if (LoadGIF(source) == 0)
        return false;
    // Only proportional, shrink-only and autosize refit after a load; actual size and fill keep
    // the control's geometry.
    if (stretch_ == 1 || stretch_ == 3 || stretch_ == 4)
        FitToStretch();
    return true;
}

bool ucAniGIF::LoadAnimatedGIF_Array(QByteArrayView bytes) {
    return LoadAndFit(bytes);
}

void ucAniGIF::LoadAnimatedGIF_Remote(const QString& RemotePath) {
    if (RemotePath.isEmpty())
        return;
    // The reader is made once and reused, so its signals are connected only once.
    if (!remote_) {
        remote_ = std::make_unique<RemoteRead>(timers_);
        connect(remote_.get(), &RemoteRead::Complete, this, &ucAniGIF::OnRemoteRead);
        connect(remote_.get(), &RemoteRead::Failed, this, &ucAniGIF::RemoteLoadFailure);
    }
    // A read that cannot even start is reported like one that fails later.
    if (!remote_->Start(RemotePath))
        emit RemoteLoadFailure();
}

void ucAniGIF::OnRemoteRead(const QByteArray& bytes) {
    // At most six bytes are taken, and in lower case, so "GIF89a" also matches.
    const QByteArray signature = bytes.first(std::min<qsizetype>(6, bytes.size())).toLower();
    // The 15-byte minimum guarantees that bytes 6 to 9, the screen size, exist.
    if (bytes.size() < kShortestRemoteGif || (signature != "gif89a" && signature != "gif87a")) {
        emit RemoteLoadFailure();
        return;
    }
    // The GIF header stores the logical screen width and height as little-endian 16-bit values at
    // offsets 6 and 8.
    const quint16 width = qFromLittleEndian<quint16>(bytes.constData() + 6);
    const quint16 height = qFromLittleEndian<quint16>(bytes.constData() + 8);
    bool Cancel = false;
    // Cancel is read after the emit returns, so only handlers that run inside the emit can veto
    // the load.
    emit RemoteLoadComplete(ToContainer(width), ToContainer(height), Cancel);
    if (!Cancel)
        LoadAndFit(bytes);
}

void ucAniGIF::setAnimatedGIF(QByteArrayView gifFile) {
    // Unlike LoadAnimatedGIF_Array, this does not refit the control.
    LoadGIF(gifFile);
}

QByteArray ucAniGIF::AnimatedGIF() const {
    if (currentFrame_ == 0)
        return {};
    const GifFrame& frame = animation_.Frame(currentFrame_);
    // -1 is passed when the frame has no transparent color.
    return EncodeFrameGIF(animation_.Pixels(currentFrame_), frame.HasTrans ? frame.TransIndex : -1);
}

// Properties

int ucAniGIF::FrameCount() const {
    // After Action 0 the frames stay decoded, but the count reads 0 until a frame is shown again.
    return currentFrame_ != 0 ? animation_.FrameCount() : 0;
}

int ucAniGIF::ActualWidth() const {
    return static_cast<int>(ToContainer(animation_.MaxW()));
}

int ucAniGIF::ActualHeight() const {
    return static_cast<int>(ToContainer(animation_.MaxH()));
}

void ucAniGIF::setStretch(int stretch) {
    // Values outside 0..4 and an unchanged value are ignored.
    if (stretch < 0 || stretch > 4 || stretch == stretch_)
        return;
    // Playback is paused around the refit and resumed only if it was running; otherwise a repaint
    // is enough.
    const bool running = state_ == 1;
    stretch_ = stretch;
    setAction(2);
    FitToStretch();
    if (running)
        setAction(1);
    else
        update();
}

void ucAniGIF::setMinFrameDelay(int ms) {
    // 5 becomes 10 and 40000 becomes 32700.
    minFrameDelay_ = std::clamp(ms, 10, 32700);
}

void ucAniGIF::setLoops(int count) {
    if (count == loops_)
        return;
    // Negative counts count by their magnitude, so -3 means 3. INT_MIN has no positive int, so it
    // becomes the maximum.
    loops_ = count == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                      : std::abs(count);
}

qint64 ucAniGIF::LoopsRemaining() const {
    if (currentFrame_ == 0)
        return -1;
    // With 3 loops and 1 done, 2 remain.
    return loops_ == 0 ? 0 : loops_ - loopsDone_;
}

void ucAniGIF::setMirrored(int style) {
    if (style < 0 || style > 3)
        return;
    // While blank, or when nothing changes, only the style is stored; LoadGIF applies it to the
    // next load's frames.
    if (currentFrame_ == 0 || style == mirrored_) {
        mirrored_ = style;
        return;
    }
    const bool running = state_ == 1;
    setAction(2);
    // The returned flip bits, bit 0 left to right and bit 1 top to bottom, are applied to the
    // composer's canvas and to the image already shown, so both match the flipped frames.
    const int flipped = MirrorFrames(animation_, style, mirrored_, false);
    composer_->MirrorCanvas(flipped);
    shown_ = shown_.mirrored(flipped & 1, flipped & 2);
    mirrored_ = style;
    if (running)
        setAction(1);
    else
        update();
}

void ucAniGIF::setDelayAnimation(int mode) {
    if (mode >= 0 && mode <= 3)
        delayAnimation_ = mode;
}

void ucAniGIF::setMouseIcon(const QPixmap& MousePic) {
    mouseIcon_ = MousePic;
    // Pointer 99 would have no picture, so it falls back to 0.
    if (MousePic.isNull())
        mousePointer_ = 0;
    ApplyMousePointer(*this, mousePointer_, mouseIcon_);
}

void ucAniGIF::setMousePointer(int Pointer) {
    if (!IsMousePointer(Pointer))
        return;
    mousePointer_ = Pointer;
    ApplyMousePointer(*this, mousePointer_, mouseIcon_);
}

// Playback

int ucAniGIF::FrameInterval() const {
    // A frame delay of 20 ms with a minimum of 50 ms waits 50 ms.
    return std::max(animation_.Frame(currentFrame_).Delay, minFrameDelay_);
}

bool ucAniGIF::StartStopTimer(TimerKind kind) {
    // Stopping always works and also drops a pending delayed start.
    if (kind == TimerKind::Stop) {
        timer_.setEnabled(false);
        delayedStartArmed_ = false;
        state_ = 0;
        return false;
    }
    // When already running the timer is left alone, so its interval is not restarted.
    if (state_ == 1)
        return false;
    // A paused control that cannot start reads as stopped afterwards.
    state_ = 0;
    // A single frame has nothing to step, but a delayed start may still arm, because its tick only
    // stops or hands over.
    if (currentFrame_ == 0 || (animation_.FrameCount() < 2 && kind != TimerKind::DelayedStart))
        return false;
    delayedStartArmed_ = kind == TimerKind::DelayedStart;
    timer_.setInterval(delayedStartArmed_ ? kDelayedStartMs : FrameInterval());
    timer_.setEnabled(true);
    state_ = 1;
    return true;
}

void ucAniGIF::OnTimer() {
    // The delayed tick stops the timer and then starts stepping only when bit 1 of the mode is
    // clear, that is for modes 0 and 1.
    if (delayedStartArmed_) {
        StartStopTimer(TimerKind::Stop);
        if ((delayAnimation_ & 2) == 0)
            StartStopTimer(TimerKind::Frame);
        return;
    }
    // The timer is off while the frame changes; StepFrame re-arms it with the new frame's own
    // delay.
    timer_.setEnabled(false);
    StepFrame();
}

void ucAniGIF::StepFrame() {
    int next = currentFrame_ + 1;
    const bool wrapped = next > animation_.FrameCount();
    if (wrapped)
        next = 1;
    // With loops_ 2 and 3 frames, the first wrap sets loopsDone_ to 1 and shows frame 1; the
    // second wrap reaches 2 and ends. With loops_ 0 nothing is counted.
    if (wrapped && loops_ != 0 && ++loopsDone_ == loops_) {
        state_ = 0;
        loopsDone_ = 0;
        // The timer is not re-armed, so playback ends blank while the frames stay decoded.
        ShowFrame(0);
        emit LoopsEnded();
        return;
    }
    ShowFrame(next);
    timer_.setInterval(FrameInterval());
    timer_.setEnabled(true);
}

void ucAniGIF::setAction(int action) {
    // Once blank, no action shows a frame again; only a new load does.
    if (currentFrame_ == 0)
        return;
    switch (action) {
    case 0:
        StartStopTimer(TimerKind::Stop);
        loopsDone_ = 0;
        ShowFrame(0);
        break;
    case 1:
        StartStopTimer(TimerKind::Frame);
        break;
    case 2:
        // Only a running or paused control becomes paused; a stopped one stays stopped.
        if (state_ != 0) {
            StartStopTimer(TimerKind::Stop);
            state_ = 2;
        }
        break;
    case 3:
        StartStopTimer(TimerKind::Stop);
        // Steps forward with wraparound: frame 3 of 3 goes to 1, frame 1 goes to 2.
        ShowFrame(currentFrame_ % animation_.FrameCount() + 1);
        state_ = 2;
        break;
    case 4:
        StartStopTimer(TimerKind::Stop);
        loopsDone_ = 0;
        ShowFrame(1);
        StartStopTimer(TimerKind::Frame);
        break;
    default:
        break;
    }
}

// Drawing

void ucAniGIF::ShowFrame(int frame) {
    currentFrame_ = frame;
    shown_ = frame != 0 && composer_ ? composer_->RenderFrame(frame) : QImage();
    update();
    // Fires each time the frame number reaches ScanCount, so once per pass.
    if (frame != 0 && frame == animation_.ScanCount())
        emit reportOver(frame);
}

void ucAniGIF::FitToStretch() {
    if (animation_.FrameCount() == 0)
        return;
    int width = this->width();
    int height = this->height();
    CalcStretchScale(stretch_, animation_.MaxW(), animation_.MaxH(), width, height, scale_);
    // fitting_ keeps resizeEvent from refitting during the resize that Move causes.
    fitting_ = true;
    Move(Left(), Top(), width, height);
    fitting_ = false;
}

void ucAniGIF::paintEvent(QPaintEvent*) {
    if (shown_.isNull())
        return;
    // A 25-pixel frame at scale 1.5 gives 37.5, which rounds to 38. Scale 0 gives an empty target,
    // so nothing is drawn.
    const QRectF target(0, 0, RoundHalfEven(double(scale_.scaleX) * shown_.width()),
                        RoundHalfEven(double(scale_.scaleY) * shown_.height()));
    if (target.isEmpty())
        return;
    QPainter painter(this);
    const bool stretched = scale_.scaleX != 1.0f || scale_.scaleY != 1.0f;
    // Smoothing is on only when the image is scaled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, stretched);
    painter.drawImage(target, shown_);
}

void ucAniGIF::resizeEvent(QResizeEvent*) {
    // An outside resize refits; the control's own Move inside FitToStretch is skipped.
    if (!fitting_)
        FitToStretch();
}

void ucAniGIF::showEvent(QShowEvent*) {
    // Showing starts playback even in delay modes 2 and 3, or after a pause.
    StartStopTimer(TimerKind::Frame);
}

void ucAniGIF::hideEvent(QHideEvent*) {
    // Hiding pauses; a stopped control stays stopped.
    setAction(2);
}

} // namespace corvana
