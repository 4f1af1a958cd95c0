#pragma once

#include <QByteArrayView>
#include <QList>
#include <QRgb>
#include <array>
#include <cstdint>

namespace corvana {

// One image of a GIF file as the block scanner finds it.
struct GifFrame {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Delay = 0;       // milliseconds; 0 without a graphic control extension
    int PaletteSlot = 0; // 0: the global table; n: the n-th local table of the file
    int GcePos = 0;      // offset of the image's graphic control extension, else of its 0x2C
    std::uint8_t TransIndex = 0;
    std::uint8_t HasTrans = 0;
    std::uint8_t Disposal = 0; // 0..3
};

// Where an image's blocks lie: from its 0x2C up to and including its data terminator.
struct GifFrameBlock {
    int Length = 0;
    int Start = 0;
};

struct GifPalette {
    std::array<QRgb, 256> colours{}; // 0x00RRGGBB; entries beyond `count` are 0
    int count = 0;                   // 2, 4, ..., 256
};

struct GifScan {
    QList<GifFrame> Frames;
    QList<GifFrameBlock> Blocks; // one per frame
    QList<GifPalette> Palettes;  // slot 0 the global table (count 0 when there is none)
    int MaxW = 0;                // logical size: the frames' extent, not the screen descriptor
    int MaxH = 0;
    int LoopCount = 0; // NETSCAPE2.0 repeat count; 0 (forever) without the block
};

// Sizes read from a file are bounded before they cost memory: an image reaching beyond
// kGifMaxSide in either direction ends the scan like a cut-off file, and so does an image that
// would take the frames together past kGifMaxTotalPixels. The fuzz build bounds far lower: there
// a few short inputs declaring frames of millions of pixels would take most of the time, and
// no path through the reader depends on how large the bounds are.
#ifdef CORVANA_GIF_FUZZ_BOUNDS
inline constexpr int kGifMaxSide = 128;
inline constexpr std::int64_t kGifMaxTotalPixels = std::int64_t(1) << 16;
#else
inline constexpr int kGifMaxSide = 4096;
inline constexpr std::int64_t kGifMaxTotalPixels = std::int64_t(64) << 20;
#endif

// Walks the blocks of a GIF87a/GIF89a file once. A wrong signature, no image, or an image
// without any colour table gives no frames; a file that is cut off or corrupt keeps the frames
// that were complete before the damage. Pixel data is not decoded.
GifScan ScanGIFBlocks(QByteArrayView source);

} // namespace corvana
