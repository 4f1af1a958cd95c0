/*
 * Checks WriteGif's output byte by byte where the layout is fixed, and otherwise by reading it
 * back with Qt's QImageReader. The byte checks cover a one-frame file with a global table, loop
 * block and control extension, and a file with a local table and no loop block. The read-back
 * tests compare pixels, delays, loop count, transparency and placement. A table of spoiled inputs
 * shows each one makes WriteGif return an empty array.
 */
#include "controls/gif/gif_test_images.h"
#include "controls/gif/gif_writer.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_gif::Frame;
using testing_gif::Greys;
using testing_gif::IndexedImage;
using testing_gif::NoiseImage;
using testing_gif::StripeImage;

// Qt's view of a file: frames as ARGB32, the delay before each in milliseconds, and the loop
// count.
struct QtFrames {
    QList<QImage> images;
    QList<int> delaysMs;
    int loopCount = 0;
};

// The loop count is taken from the reader before any frame is read.
QtFrames ReadWithQt(const QByteArray& file) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "gif");
    QtFrames result;
    result.loopCount = reader.loopCount();
    QImage image;
    while (reader.read(&image)) {
        result.images.append(image.convertToFormat(QImage::Format_ARGB32));
        result.delaysMs.append(reader.nextImageDelay());
    }
    return result;
}

// Packed byte f1 sets the global table flag, colour resolution 7 and size code 1, so the table has
// 4 entries. Greys(3) gives 00ff00, 01fe07 and 02fd0e, and a zero entry pads it. Loop 5 is 0500
// little-endian. The GCE packed 09 is disposal 2 shifted left by 2, plus the transparency flag.
// Delay 300 is 2c01, and the transparent index is 01. The descriptor places a 2 x 1 image at 1, 1
// and is followed by a minimum code size of 8.
TEST(WriteGif, FixedPartsOfAOneFrameFile) {
    GifWriterOptions options;
    options.width = 3;
    options.height = 2;
    options.globalColourTable = Greys(3);
    options.loopCount = 5;
    GifWriterFrame frame = Frame(IndexedImage(2, 1, Greys(3)), 1, 1);
    frame.delayCs = 300;
    frame.disposal = 2;
    frame.transparentIndex = 1;
    const QByteArray file = WriteGif(options, {frame});
    // Three colours are padded to a table of four.
    const QByteArray head = QByteArray::fromHex("474946383961"
                                                "0300"
                                                "0200"
                                                "f1"
                                                "00"
                                                "00"
                                                "00ff00"
                                                "01fe07"
                                                "02fd0e"
                                                "000000"
                                                "21ff0b") +
                            "NETSCAPE2.0" +
                            QByteArray::fromHex("0301"
                                                "0500"
                                                "00"
                                                "21f904"
                                                "09"
                                                "2c01"
                                                "01"
                                                "00"
                                                "2c"
                                                "0100"
                                                "0100"
                                                "0200"
                                                "0100"
                                                "00"
                                                "08");
    // Only the fixed head is compared, because the LZW data after it is not pinned here; the last
    // byte must be the 0x3B trailer.
    EXPECT_EQ(file.left(head.size()), head);
    EXPECT_EQ(file.back(), char(0x3B));
}

// With loopCount -1 and no global table, the 13-byte header runs straight into the GCE at offset
// 13. Its 8 bytes put the descriptor at 21 and the local table at 31. Packed 82 is a local table
// of size code 2, or 8 entries, so the 5 colours are followed by 9 zero bytes.
TEST(WriteGif, LocalTablesAndNoLoopBlock) {
    GifWriterOptions options;
    options.width = 4;
    options.height = 4;
    options.loopCount = -1;
    GifWriterFrame frame = Frame(IndexedImage(4, 4, Greys(5)));
    frame.localColourTable = true;
    const QByteArray file = WriteGif(options, {frame});
    // No global table: packed byte carries only the colour resolution; no NETSCAPE block.
    EXPECT_EQ(file.mid(10, 1), QByteArray::fromHex("70"));
    EXPECT_EQ(file.mid(13, 3), QByteArray::fromHex("21f904"));
    EXPECT_EQ(file.mid(21, 10), QByteArray::fromHex("2c"
                                                    "00000000"
                                                    "04000400"
                                                    "82"));
    EXPECT_EQ(file.mid(31, 24), QByteArray::fromHex("00ff00"
                                                    "01fe07"
                                                    "02fd0e"
                                                    "03fc15"
                                                    "04fb1c") +
                                    QByteArray(9, '\0'));
}

// A noise frame against the global table and a 200-colour stripe frame with its own table must
// both come back pixel for pixel. Delays of 7 and 25 centiseconds read back as 70 and 250 ms.
TEST(WriteGif, QtReadsBackFramesDelaysAndLoopCount) {
    GifWriterOptions options;
    options.width = 40;
    options.height = 30;
    options.globalColourTable = Greys(16);
    options.loopCount = 3;
    GifWriterFrame first = Frame(NoiseImage(40, 30, 16, 11));
    first.delayCs = 7;
    GifWriterFrame second = Frame(StripeImage(40, 30, 200));
    second.localColourTable = true;
    second.delayCs = 25;
    const QtFrames read = ReadWithQt(WriteGif(options, {first, second}));
    ASSERT_EQ(read.images.size(), 2);
    EXPECT_EQ(read.images[0], first.image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(read.images[1], second.image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(read.delaysMs, (QList<int>{70, 250}));
    EXPECT_EQ(read.loopCount, 3);
}

// The 2 x 2 patch at 3, 1 covers columns 3 to 4 and rows 1 to 2. Its opaque pixel shows colour 3,
// while its transparent pixels let background index 2 show through in Qt's composed frame.
TEST(WriteGif, QtSeesTransparencyAndPlacement) {
    GifWriterOptions options;
    options.width = 6;
    options.height = 6;
    options.globalColourTable = Greys(4);
    QImage background = IndexedImage(6, 6, Greys(4));
    background.fill(2);
    QImage patch = IndexedImage(2, 2, Greys(4));
    patch.setPixel(0, 0, 3); // the other three pixels are transparent index 0
    GifWriterFrame top = Frame(patch, 3, 1);
    top.transparentIndex = 0;
    const QtFrames read = ReadWithQt(WriteGif(options, {Frame(background), top}));
    ASSERT_EQ(read.images.size(), 2);
    EXPECT_EQ(read.images[1].pixel(3, 1), Greys(4)[3]);
    EXPECT_EQ(read.images[1].pixel(4, 1), Greys(4)[2]);
    EXPECT_EQ(read.images[1].pixel(4, 2), Greys(4)[2]);
}

struct RefusedCase {
    const char* what;
    void (*spoil)(GifWriterOptions&, GifWriterFrame&);
};

class WriteGifRefuses : public testing::TestWithParam<RefusedCase> {};

// The unspoiled pair must write something, so an empty result can only come from the single
// change.
TEST_P(WriteGifRefuses, AndReturnsNothing) {
    GifWriterOptions options;
    options.width = 4;
    options.height = 4;
    options.globalColourTable = Greys(4);
    GifWriterFrame frame = Frame(IndexedImage(4, 4, Greys(4)));
    ASSERT_FALSE(WriteGif(options, {frame}).isEmpty());
    GetParam().spoil(options, frame);
    EXPECT_TRUE(WriteGif(options, {frame}).isEmpty()) << GetParam().what;
}

// The limits probed: 16-bit fields take at most 65535, disposal at most 3, the transparent index
// at most 255 and a table at most 256 entries. An image must be indexed and not null, and it needs
// some colour table.
INSTANTIATE_TEST_SUITE_P(
    Cases, WriteGifRefuses,
    testing::Values(
        RefusedCase{"rgb image",
                    [](auto&, auto& f) { f.image = QImage(4, 4, QImage::Format_RGB32); }},
        RefusedCase{"null image", [](auto&, auto& f) { f.image = QImage(); }},
        RefusedCase{"no table at all", [](auto& o, auto&) { o.globalColourTable.clear(); }},
        RefusedCase{"empty local table",
                    [](auto&, auto& f) {
                        // A local table is asked for while the image's own colour table is
                        // emptied.
                        f.localColourTable = true;
                        f.image.setColorTable({});
                    }},
        RefusedCase{"global table of 257",
                    [](auto& o, auto&) { o.globalColourTable = Greys(257); }},
        RefusedCase{"left beyond 16 bits", [](auto&, auto& f) { f.left = 65536; }},
        RefusedCase{"negative top", [](auto&, auto& f) { f.top = -1; }},
        RefusedCase{"delay beyond 16 bits", [](auto&, auto& f) { f.delayCs = 70000; }},
        RefusedCase{"disposal 4", [](auto&, auto& f) { f.disposal = 4; }},
        RefusedCase{"transparent 256", [](auto&, auto& f) { f.transparentIndex = 256; }},
        RefusedCase{"screen beyond 16 bits", [](auto& o, auto&) { o.width = 65536; }},
        RefusedCase{"loop count beyond 16 bits", [](auto& o, auto&) { o.loopCount = 65536; }}));

} // namespace
} // namespace corvana
