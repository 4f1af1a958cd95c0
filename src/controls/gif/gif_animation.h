#pragma once

#include "controls/gif/gif_reader.h"

#include <QByteArrayView>
#include <QImage>
#include <QList>

namespace corvana {

// The frames of one GIF file, all decoded at load: what the animated-GIF control keeps.
class GifAnimation {
public:
    // Scans and decodes `source`; returns the frame count, 0 when the file is not accepted
    // (the animation is then empty). The bytes are not kept.
    int LoadGIF(QByteArrayView source);
    // Back to the empty state (no frames, size 0 by 0); the scan count of the last load stays.
    void ClearGIF();

    int FrameCount() const { return int(frames_.size()); }
    // Frames found by the last load, also after ClearGIF.
    int ScanCount() const { return scanCount_; }
    int MaxW() const { return maxW_; }
    int MaxH() const { return maxH_; }
    int LoopCount() const { return loopCount_; }

    // Frame records and pixels, 1-based as frame numbers are. Mirroring edits both.
    const GifFrame& Frame(int number) const { return frames_[number - 1]; }
    GifFrame& Frame(int number) { return frames_[number - 1]; }
    // Indexed8 with the frame's colours; null for a frame without pixels.
    const QImage& Pixels(int number) const { return pixels_[number - 1]; }
    QImage& Pixels(int number) { return pixels_[number - 1]; }

private:
    QList<GifFrame> frames_;
    QList<QImage> pixels_;
    int maxW_ = 0;
    int maxH_ = 0;
    int loopCount_ = 0;
    int scanCount_ = 0;
};

} // namespace corvana
