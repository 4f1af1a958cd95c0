/*
 * Composes GIF frames into full-size ARGB32 images. ChooseGifCanvas checks every frame's disposal
 * and transparency to pick a mode. GifComposer then either draws each frame alone on a cleared
 * image or draws it onto the kept canvas_. In the second case it returns the canvas as drawn and
 * applies the frame's disposal before the next call. RenderFrame therefore relies on being called
 * in frame order, with frame 1 resetting the canvas.
 */
#include "controls/gif/gif_composer.h"

#include <algorithm>
#include <array>

namespace corvana {
namespace {

constexpr QRgb kUncovered = 0x00000000;
constexpr QRgb kOpaqueBlack = 0xFF000000;

// Draws the frame's pixels at its place; its transparent pixels leave the target as it was.
void DrawFrame(QImage& target, const GifFrame& frame, const QImage& pixels) {
    if (pixels.isNull())
        return;
    // The zero-filled 256-entry array lets an index past the frame's colour table read as
    // transparent 0.
    std::array<QRgb, 256> colours{};
    const QList<QRgb> table = pixels.colorTable();
    for (qsizetype i = 0; i < table.size() && i < 256; ++i)
        colours[i] = table[i];
    // -1 never equals a uchar, so without transparency no pixel is skipped.
    const int skip = frame.HasTrans ? frame.TransIndex : -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const uchar* source = pixels.constScanLine(y);
        // There is no clipping, so the frame's rectangle must lie inside target.
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(frame.Top + y)) + frame.Left;
        for (int x = 0; x < pixels.width(); ++x) {
            if (source[x] != skip)
                row[x] = colours[source[x]];
        }
    }
}

void FillRect(QImage& target, const GifFrame& frame, QRgb colour) {
    for (int y = frame.Top; y < frame.Top + frame.Height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(target.scanLine(y));
        std::fill(row + frame.Left, row + frame.Left + frame.Width, colour);
    }
}

// Puts back the part of the canvas that lay under the frame before it was drawn.
void PutRect(const QImage& saved, QImage& to, const GifFrame& frame) {
    for (int y = 0; y < saved.height(); ++y) {
        const auto* source = reinterpret_cast<const QRgb*>(saved.constScanLine(y));
        auto* row = reinterpret_cast<QRgb*>(to.scanLine(frame.Top + y)) + frame.Left;
        std::copy(source, source + saved.width(), row);
    }
}

} // namespace

GifCanvas ChooseGifCanvas(const GifAnimation& animation, bool firstFrameOnly) {
    const int count = animation.FrameCount();
    if (count == 0 || firstFrameOnly || count == 1)
        return GifCanvas::None;
    bool independent = true;
    bool disposes = false;
    bool anyTransparent = false;
    for (int i = 1; i <= count; ++i) {
        const GifFrame& frame = animation.Frame(i);
        // independent stays true only if every frame is disposed to the background.
        independent = independent && frame.Disposal == 2;
        disposes = disposes || frame.Disposal == 2 || frame.Disposal == 3;
        anyTransparent = anyTransparent || frame.HasTrans;
    }
    if (independent)
        return GifCanvas::None;
    const GifFrame& first = animation.Frame(1);
    const bool firstCoversScreen =
        first.Width == animation.MaxW() && first.Height == animation.MaxH();
    // Disposal, or transparency not covered by an opaque first frame, can expose the background,
    // so the canvas needs alpha.
    if (disposes || first.HasTrans || (anyTransparent && !firstCoversScreen))
        return GifCanvas::Masked;
    return GifCanvas::Opaque;
}

GifComposer::GifComposer(const GifAnimation& animation, GifCanvas canvas)
    : animation_(animation), mode_(canvas) {}

QImage GifComposer::RenderFrame(int number) {
    if (number < 1 || number > animation_.FrameCount())
        return {};
    const GifFrame& frame = animation_.Frame(number);
    const QImage& pixels = animation_.Pixels(number);
    if (mode_ == GifCanvas::None) {
        // In None mode each call starts from a fully transparent image and keeps no state.
        QImage alone(animation_.MaxW(), animation_.MaxH(), QImage::Format_ARGB32);
        alone.fill(kUncovered);
        DrawFrame(alone, frame, pixels);
        return alone;
    }
    // The canvas restarts at frame 1 or on first use, so asking for frame 5 first builds it from
    // an empty canvas.
    if (number == 1 || canvas_.isNull()) {
        canvas_ = QImage(animation_.MaxW(), animation_.MaxH(), QImage::Format_ARGB32);
        canvas_.fill(mode_ == GifCanvas::Masked ? kUncovered : kOpaqueBlack);
    }
    if (canvas_.isNull())
        return {};
    // A frame without pixels has nothing under it to keep (and an empty rectangle would make
    // QImage::copy take the whole canvas).
    const bool restores = frame.Disposal == 3 && frame.Width > 0 && frame.Height > 0;
    const QImage under =
        restores ? canvas_.copy(frame.Left, frame.Top, frame.Width, frame.Height) : QImage();
    DrawFrame(canvas_, frame, pixels);
    // The shared image is taken before disposal; the writes below detach canvas_, so shown keeps
    // the drawn frame.
    const QImage shown = canvas_;
    // With a mode chosen by ChooseGifCanvas, disposals 2 and 3 occur only in Masked mode, where
    // clearing to alpha 0 shows the background.
    if (frame.Disposal == 2) {
        FillRect(canvas_, frame, kUncovered);
    } else if (restores) {
        PutRect(under, canvas_, frame);
    }
    return shown;
}

void GifComposer::MirrorCanvas(int directions) {
    // Bit 0 flips left to right and bit 1 top to bottom; with neither bit set, nothing changes.
    if (!canvas_.isNull() && (directions & 3))
        canvas_ = canvas_.mirrored(directions & 1, directions & 2);
}

} // namespace corvana
