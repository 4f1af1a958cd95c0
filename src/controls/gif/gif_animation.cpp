/*
 * Fills the frame list from a GIF in one pass. ScanGIFBlocks locates each frame's data block and
 * palette, and DecodeGifFrame turns each block into pixels. The scan's sizes and loop count are
 * taken over only after every frame has been decoded.
 */
#include "controls/gif/gif_animation.h"

#include "controls/gif/gif_lzw_decoder.h"

namespace corvana {

int GifAnimation::LoadGIF(QByteArrayView source) {
    // Clearing first leaves the animation empty when the file is rejected. The scan count is
    // stored before that check.
    ClearGIF();
    GifScan scan = ScanGIFBlocks(source);
    scanCount_ = int(scan.Frames.size());
    if (scan.Frames.isEmpty())
        return 0;
    pixels_.reserve(scan.Frames.size());
    for (qsizetype i = 0; i < scan.Frames.size(); ++i) {
        // Blocks[i] and Frames[i] describe the same frame.
        const GifFrameBlock& block = scan.Blocks[i];
        const GifFrame& frame = scan.Frames[i];
        pixels_.append(DecodeGifFrame(source.sliced(block.Start, block.Length), frame,
                                      scan.Palettes[frame.PaletteSlot]));
    }
    frames_ = std::move(scan.Frames);
    maxW_ = scan.MaxW;
    maxH_ = scan.MaxH;
    loopCount_ = scan.LoopCount;
    return FrameCount();
}

void GifAnimation::ClearGIF() {
    frames_.clear();
    pixels_.clear();
    maxW_ = 0;
    maxH_ = 0;
    loopCount_ = 0;
}

} // namespace corvana
