/*
 * Holds ScanGIFBlocks against GIF bytes built by hand with the testing_gif helpers. One table
 * checks how many frames a file yields, the largest frame extent and the loop count across
 * signatures, cut-off files and size limits. A second table checks the delay, disposal and
 * transparency read from graphics control extensions. Two plain tests then pin the recorded block
 * offsets and palettes, and show that cutting a file shorter never gains frames.
 */
#include "controls/gif/gif_reader.h"
#include "controls/gif/gif_test_bytes.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using namespace testing_gif;

// Expected scan results; maxW, maxH and loops are only compared when frames is above zero, so a
// refused file need only give 0.
struct ScanCase {
    const char* what;
    QByteArray bytes;
    int frames;
    int maxW = 0;
    int maxH = 0;
    int loops = 0;
};

// Gives each case its description in failure messages instead of a dump of its bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.what;
}

class ScanGifBlocks : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanGifBlocks, FindsFramesSizeAndLoops) {
    const GifScan scan = ScanGIFBlocks(GetParam().bytes);
    EXPECT_EQ(scan.Frames.size(), GetParam().frames);
    // Each frame has exactly one block, so the two lists grow together.
    EXPECT_EQ(scan.Blocks.size(), scan.Frames.size());
    if (GetParam().frames > 0) {
        EXPECT_EQ(scan.MaxW, GetParam().maxW);
        EXPECT_EQ(scan.MaxH, GetParam().maxH);
        EXPECT_EQ(scan.LoopCount, GetParam().loops);
    }
}

// A 10 x 10 image at the origin, every pixel index 1, with no local table; the default Header
// screen is 100 x 100, so any 10 x 10 result comes from the frames.
const QByteArray kTen = Image(0, 0, 10, 10);

// Worked sizes: Image(45, 45, 10, 10) reaches 45 + 10 = 55 each way; frames at x 30 width 5 and y
// 7 height 5 give 35 x 12. Header("GIF89a", 1) is 6 + 7 + 4 * 3 = 25 bytes with no image. The
// 18-byte loop block declares a sub-block of 2, so its count is ignored. A 4096 x 4096 frame holds
// 16,777,216 pixels; four of them make 67,108,864, and the fifth frame would pass that, so the
// scan stops at four.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScanGifBlocks,
    testing::Values(
        ScanCase{"gif89a", Header("GIF89a") + kTen + kTrailer, 1, 10, 10},
        ScanCase{"gif87a", Header("GIF87a") + kTen + kTrailer, 1, 10, 10},
        ScanCase{"upper-case signature", Header("GIF89A") + kTen + kTrailer, 1, 10, 10},
        ScanCase{"mixed-case signature", Header("gIf87A") + kTen + kTrailer, 1, 10, 10},
        ScanCase{"other version", Header("GIF88a") + kTen + kTrailer, 0},
        ScanCase{"no image", Header() + kTrailer, 0},
        ScanCase{"shorter than a signature", QByteArray("GIF8"), 0},
        ScanCase{"size from frames, not the screen", Header() + kTen + kTen + kTrailer, 2, 10, 10},
        ScanCase{"size reaches the offset frame", Header() + Image(45, 45, 10, 10) + kTrailer, 1,
                 55, 55},
        ScanCase{"widest and tallest frames",
                 Header() + Image(30, 0, 5, 2) + Image(0, 7, 2, 5) + kTrailer, 2, 35, 12},
        ScanCase{"loop count", Header() + Netscape("NETSCAPE2.0", 3) + kTen + kTrailer, 1, 10, 10,
                 3},
        ScanCase{"loop count in lower case",
                 Header() + Netscape("netscape2.0", 7) + kTen + kTrailer, 1, 10, 10, 7},
        ScanCase{"other application block", Header() + Netscape("ANIMEXTS1.0", 7) + kTen + kTrailer,
                 1, 10, 10, 0},
        ScanCase{"loop sub-block not of 3 bytes",
                 Header() + QByteArray("\x21\xFF\x0BNETSCAPE2.0\x02\x01\x05\x00", 18) + kTen +
                     kTrailer,
                 1, 10, 10, 0},
        ScanCase{"zero bytes between blocks",
                 Header() + QByteArray(3, '\0') + kTen + QByteArray(1, '\0') + kTen + kTrailer, 2,
                 10, 10},
        ScanCase{"unknown byte ends the scan", Header() + kTen + "!" + kTen + kTrailer, 1, 10, 10},
        ScanCase{"no trailer", Header() + kTen + kTen, 2, 10, 10},
        ScanCase{"global table of size code 0 (2 colours)", Header("GIF89a", 0) + kTen, 1, 10, 10},
        ScanCase{"global table ending on the last byte", Header("GIF89a", 1), 0},
        ScanCase{"cut off right after the global table", Header("GIF89a", 7), 0},
        ScanCase{"cut off in the screen descriptor", Header().left(10), 0},
        ScanCase{"cut off inside the third image's data",
                 Header() + kTen + kTen + Image(0, 0, 30, 30, 3).chopped(4), 2, 10, 10},
        ScanCase{"cut off inside the third image's descriptor",
                 Header() + kTen + kTen + Image(0, 0, 30, 30, 3).left(6), 2, 10, 10},
        ScanCase{"local table cut off", Header() + kTen + Image(0, 0, 4, 4, 1, 7).left(300), 1, 10,
                 10},
        ScanCase{"no table for an image refuses the file",
                 Header("GIF89a", -1) + Image(0, 0, 4, 4, 1, 1) + Image(0, 0, 4, 4) + kTrailer, 0},
        ScanCase{"local tables without a global one",
                 Header("GIF89a", -1) + Image(0, 0, 4, 4, 1, 1) + Image(2, 0, 4, 4, 1, 0) +
                     kTrailer,
                 2, 6, 4},
        ScanCase{"cut-off comment after the last image",
                 Header() + kTen +
                     QByteArray("\x21\xFE\x09"
                                "ab"),
                 1, 10, 10},
        ScanCase{"frame wider than 4096 ends the scan",
                 Header() + kTen + Image(0, 0, 4097, 1) + kTen + kTrailer, 1, 10, 10},
        ScanCase{"frame reaching past 4096 ends the scan",
                 Header() + kTen + Image(4000, 0, 97, 1) + kTrailer, 1, 10, 10},
        ScanCase{"frame of 4096 x 4096 is taken", Header() + Image(0, 0, 4096, 4096) + kTrailer, 1,
                 4096, 4096},
        ScanCase{"frames beyond 64 M pixels in all end the scan",
                 Header() + Image(0, 0, 4096, 4096) + Image(0, 0, 4096, 4096) +
                     Image(0, 0, 4096, 4096) + Image(0, 0, 4096, 4096) + kTen + kTrailer,
                 4, 4096, 4096}));

// Delay is compared in tenths of the centisecond count that Gce writes: 5 becomes 50, 65535
// becomes 655350.
struct FrameCase {
    const char* what;
    QByteArray bytes;
    int frame; // 0-based
    int delay;
    int disposal;
    int hasTrans;
    int transIndex;
};

void PrintTo(const FrameCase& c, std::ostream* os) {
    *os << c.what;
}

class ScanGifFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(ScanGifFrame, ReadsTheControlExtension) {
    const GifScan scan = ScanGIFBlocks(GetParam().bytes);
    // Asserted first so the index into Frames stays in range.
    ASSERT_GT(scan.Frames.size(), GetParam().frame);
    const GifFrame& frame = scan.Frames[GetParam().frame];
    EXPECT_EQ(frame.Delay, GetParam().delay);
    EXPECT_EQ(frame.Disposal, GetParam().disposal);
    EXPECT_EQ(frame.HasTrans, GetParam().hasTrans);
    EXPECT_EQ(frame.TransIndex, GetParam().transIndex);
}

// The Gce packed byte holds the transparency flag in bit 0 and the disposal field in bits 2 to 4:
// 0x08 gives 2, 0x0C gives 3, 0x14 gives field 5 and 0x1C gives field 7. Disposal 3 is dropped to
// 0 only on the first image. In the last case the block size byte says 9, yet packed 0x04 and
// delay 7 are still read as disposal 1 and 70.
INSTANTIATE_TEST_SUITE_P(
    Fixtures, ScanGifFrame,
    testing::Values(
        FrameCase{"no extension", Header() + kTen, 0, 0, 0, 0, 0},
        FrameCase{"delay 0 stays 0", Header() + Gce(0, 0) + kTen, 0, 0, 0, 0, 0},
        FrameCase{"largest delay times ten", Header() + Gce(0, 65535) + kTen, 0, 655350, 0, 0, 0},
        FrameCase{"disposal 2", Header() + Gce(0x08, 5) + kTen, 0, 50, 2, 0, 0},
        FrameCase{"disposal 3 on the first image becomes 0", Header() + Gce(0x0C) + kTen, 0, 0, 0,
                  0, 0},
        FrameCase{"disposal 3 on the second image", Header() + kTen + Gce(0x0C) + kTen, 1, 0, 3, 0,
                  0},
        FrameCase{"disposal field 7 gives 3", Header() + kTen + Gce(0x1C) + kTen, 1, 0, 3, 0, 0},
        FrameCase{"disposal field 5 gives 1", Header() + Gce(0x14) + kTen, 0, 0, 1, 0, 0},
        FrameCase{"transparent index", Header() + Gce(0x01, 0, 9) + kTen, 0, 0, 0, 1, 9},
        FrameCase{"index without the flag is not read", Header() + Gce(0x00, 0, 9) + kTen, 0, 0, 0,
                  0, 0},
        FrameCase{"a second extension replaces the first",
                  Header() + Gce(0x09, 4, 2) + Gce(0x04, 6) + kTen, 0, 60, 1, 0, 0},
        FrameCase{"a comment does not detach the extension",
                  Header() + Gce(0x05, 8, 3) + Comment("hello") + kTen, 0, 80, 1, 1, 3},
        FrameCase{"the extension applies to the next image only",
                  Header() + Gce(0x05, 8, 3) + kTen + kTen, 1, 0, 0, 0, 0},
        FrameCase{"the block size is not trusted",
                  Header() + QByteArray("\x21\xF9\x09\x04\x07\x00\x00\x00", 8) + kTen, 0, 70, 1, 0,
                  0}));

// Header("GIF89a", 1) makes a four-entry grey global table, so entry 3 is 0x030303, and the slots
// past count read 0. The first image's local table of code 1 starts at 255 - 0, giving 0xFFFFFF,
// and lands in palette slot 1. The second image uses the global slot 0. A frame without an
// extension reports a GcePos equal to its own block start.
TEST(ScanGifBlocks, RecordsBlocksPalettesAndExtensionOffsets) {
    const QByteArray header = Header("GIF89a", 1);
    const QByteArray gce = Gce(0x01, 2, 1);
    const QByteArray first = Image(1, 2, 3, 4, 1, 1);
    const QByteArray second = Image(0, 0, 2, 2, 0);
    const GifScan scan = ScanGIFBlocks(header + gce + first + second + kTrailer);
    ASSERT_EQ(scan.Frames.size(), 2);
    EXPECT_EQ(scan.Frames[0].GcePos, header.size());
    EXPECT_EQ(scan.Blocks[0].Start, header.size() + gce.size());
    EXPECT_EQ(scan.Blocks[0].Length, first.size());
    EXPECT_EQ(scan.Frames[1].GcePos, scan.Blocks[1].Start);
    EXPECT_EQ(scan.Blocks[1].Start, header.size() + gce.size() + first.size());
    EXPECT_EQ(scan.Blocks[1].Length, second.size());
    EXPECT_EQ((std::array{scan.Frames[0].Left, scan.Frames[0].Top, scan.Frames[0].Width,
                          scan.Frames[0].Height}),
              (std::array{1, 2, 3, 4}));
    EXPECT_EQ(scan.Frames[0].PaletteSlot, 1);
    EXPECT_EQ(scan.Frames[1].PaletteSlot, 0);
    ASSERT_EQ(scan.Palettes.size(), 2);
    EXPECT_EQ(scan.Palettes[0].count, 4);
    EXPECT_EQ(scan.Palettes[0].colours[3], 0x030303u);
    EXPECT_EQ(scan.Palettes[0].colours[4], 0u);
    EXPECT_EQ(scan.Palettes[1].count, 4);
    EXPECT_EQ(scan.Palettes[1].colours[0], 0xFFFFFFu);
}

// Scans every prefix of one file, from empty to whole. The frame count must never fall as bytes
// are added, and the full file must give all 3 frames.
TEST(ScanGifBlocks, EveryCutKeepsTheFramesBeforeIt) {
    const QByteArray file = Header("GIF89a", 2) + Netscape("NETSCAPE2.0", 2) + Gce(0x04, 3) +
                            Image(0, 0, 20, 20, 1) + Comment("x") + Gce(0x09, 3, 2) +
                            Image(5, 5, 10, 10, 2, 3) + Image(0, 0, 8, 8, 3) + kTrailer;
    qsizetype previous = 0;
    for (qsizetype length = 0; length <= file.size(); ++length) {
        const qsizetype frames = ScanGIFBlocks(QByteArrayView(file).first(length)).Frames.size();
        EXPECT_GE(frames, previous) << "cut at " << length;
        previous = frames;
    }
    EXPECT_EQ(previous, 3);
}

} // namespace
} // namespace corvana
