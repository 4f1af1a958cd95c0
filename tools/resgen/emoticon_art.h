#pragma once

#include "controls/gif/gif_writer.h"

#include <QImage>
#include <QList>

namespace corvana::resgen {

// How an emoticon's frames are stored. Whole frames carry every pixel; changes carry only the
// rectangle that differs from the frame before (kept on screen, disposal 1); overlays carry
// what is drawn over the first frame and are taken off again (disposal 3).
enum class FrameCoding { Whole, Changes, Overlays };

struct EmoticonStyle {
    int frames;
    int delayCs;
    FrameCoding coding;
    int disposal;           // for whole frames
    bool transparent;       // background left see-through
    bool localColourTables; // one palette per frame
};

// Emoticons 1 to 18.
EmoticonStyle EmoticonStyleOf(int number);
// The frames as they should look on screen, each 85 x 85.
QList<QImage> PaintEmoticonFrames(int number);

struct GifPlan {
    GifWriterOptions options;
    QList<GifWriterFrame> frames;
};

// Frames and options for the GIF writer; nothing when the frames cannot be stored as the style
// asks (a change that would have to clear a pixel).
std::optional<GifPlan> PlanEmoticon(int number);

} // namespace corvana::resgen
