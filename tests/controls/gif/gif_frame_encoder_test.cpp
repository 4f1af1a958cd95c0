/*
 * Checks EncodeFrameGIF, which writes one indexed QImage as a complete GIF file with an optional
 * transparent index (-1 for none). The tests check the header, colour table and descriptor bytes
 * at fixed offsets, read the LZW stream back code by code, confirm that Qt decodes the same pixels
 * for many images, and check that images it cannot write are refused. JoinSubBlocks and CodeAt
 * turn the data sub-blocks back into bits and codes.
 */
#include "controls/gif/gif_frame_encoder.h"
#include "controls/gif/gif_test_images.h"
#include "support/qt_printers.h"

#include <QBuffer>
#include <QImageReader>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_gif::Greys;
using testing_gif::IndexedImage;
using testing_gif::NoiseImage;
using testing_gif::StripeImage;

// 13 header bytes plus a 256-entry table of 3 bytes each: 13 + 768 = 781.
constexpr int kDescriptorWithoutGce = 781;
constexpr int kCodeSizeByte = kDescriptorWithoutGce + 10; // after the image descriptor

// Joins the data sub-blocks that start at `offset` (just after the code-size byte) and checks
// that every sub-block but the last carries 254 bytes.
QByteArray JoinSubBlocks(const QByteArray& file, qsizetype offset) {
    QByteArray data;
    bool sawShort = false;
    // Reading stops at the zero-length block that ends the chain, or at the end of the file.
    while (offset < file.size() && file[offset] != 0) {
        const int length = quint8(file[offset]);
        EXPECT_FALSE(sawShort) << "a short sub-block before the last one";
        // The flag is checked before it is set, so only a short block followed by another block
        // fails.
        sawShort = length != 254;
        data.append(file.mid(offset + 1, length));
        offset += 1 + length;
    }
    return data;
}

// Reads `width` bits from bit offset `bit`, least significant first. With bytes 00 0b, bit 8 is
// set and the 9-bit code at offset 0 is 256.
int CodeAt(const QByteArray& data, qsizetype bit, int width) {
    int code = 0;
    for (int i = 0; i < width; ++i) {
        const qsizetype at = bit + i;
        if ((quint8(data[at / 8]) >> (at % 8)) & 1)
            code |= 1 << i;
    }
    return code;
}

QImage DecodeWithQt(const QByteArray& file) {
    QBuffer buffer;
    buffer.setData(file);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

TEST(EncodeFrameGif, OnePixelIsClearPixelEndInNineBitsEach) {
    QImage image = IndexedImage(1, 1, Greys(16));
    image.setPixel(0, 0, 5);
    const QByteArray file = EncodeFrameGIF(image, -1);
    // 256 | 5 << 9 | 257 << 18 = 0x4040B00: 27 bits in 4 bytes, one sub-block.
    EXPECT_EQ(file.mid(kCodeSizeByte), QByteArray::fromHex("08"
                                                           "04"
                                                           "000b0404"
                                                           "00"
                                                           "3b"));
}

TEST(EncodeFrameGif, FixedPartsWithoutTransparency) {
    const QImage image = IndexedImage(300, 2, Greys(4));
    const QByteArray file = EncodeFrameGIF(image, -1);
    // Signature, width 300 and height 2 in little-endian order, flags 0x87 for a global table of
    // 2^(7 + 1) = 256 entries, then background index 0 and aspect 0.
    EXPECT_EQ(file.left(13), QByteArray::fromHex("474946383961"
                                                 "2c01"
                                                 "0200"
                                                 "87"
                                                 "00"
                                                 "00"));
    // Four colours, then 252 black entries.
    EXPECT_EQ(file.mid(13, 12), QByteArray::fromHex("00ff00"
                                                    "01fe07"
                                                    "02fd0e"
                                                    "03fc15"));
    // The 252 unused entries of 3 bytes each come to 756 zero bytes.
    EXPECT_EQ(file.mid(25, 756), QByteArray(756, '\0'));
    // Separator, left and top 0, the same 300 x 2 size, and a packed byte of 0, so there is no
    // local table.
    EXPECT_EQ(file.mid(kDescriptorWithoutGce, 10), QByteArray::fromHex("2c"
                                                                       "00000000"
                                                                       "2c010200"
                                                                       "00"));
    EXPECT_EQ(file.back(), char(0x3B));
}

TEST(EncodeFrameGif, TransparencyAddsAControlExtensionBeforeTheDescriptor) {
    const QByteArray file = EncodeFrameGIF(IndexedImage(3, 3, Greys(8)), 6);
    // Extension introducer, graphic-control label and length 4, flags 01 for a transparent index,
    // delay 0, index 06, block end, and then the descriptor.
    EXPECT_EQ(file.mid(kDescriptorWithoutGce, 9), QByteArray::fromHex("21f904"
                                                                      "01"
                                                                      "0000"
                                                                      "06"
                                                                      "00"
                                                                      "2c"));
}

TEST(EncodeFrameGif, CodesWidenAndTheFullTableIsCleared) {
    // Noise misses on almost every pixel, so 3839 codes follow the first clear: 255 of 9 bits,
    // 512 of 10, 1024 of 11 and 2048 of 12, the last of which takes code 4096 and so forces the
    // clear, written in 12 bits and followed by 9-bit codes again.
    const QImage image = NoiseImage(128, 128, 256, 7);
    const QByteArray file = EncodeFrameGIF(image, -1);
    const QByteArray data = JoinSubBlocks(file, kCodeSizeByte + 1);
    // 9 + 2295 + 5120 + 11264 + 24576 = 43264, the bit where the 12-bit clear code starts.
    constexpr qsizetype kClearBit = 9 + 255 * 9 + 512 * 10 + 1024 * 11 + 2048 * 12;
    // The stream must reach past the clear code and one 9-bit code after it.
    ASSERT_GT(data.size() * 8, kClearBit + 12 + 9);
    EXPECT_EQ(CodeAt(data, 0, 9), 256);
    EXPECT_EQ(CodeAt(data, kClearBit, 12), 256);
    EXPECT_LT(CodeAt(data, kClearBit + 12, 9), 256) << "a pixel code after the clear";
    // Both sides are converted to RGB32, so only colours count and table or format differences do
    // not.
    EXPECT_EQ(DecodeWithQt(file).convertToFormat(QImage::Format_RGB32),
              image.convertToFormat(QImage::Format_RGB32));
}

class EncodeFrameGifRoundTrip : public testing::TestWithParam<QImage> {};

TEST_P(EncodeFrameGifRoundTrip, QtDecodesTheSamePixels) {
    const QImage decoded = DecodeWithQt(EncodeFrameGIF(GetParam(), -1));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32),
              GetParam().convertToFormat(QImage::Format_RGB32));
}

// The images range from a single pixel to 1000 x 1000, with tables of 2 to 256 colours.
INSTANTIATE_TEST_SUITE_P(Images, EncodeFrameGifRoundTrip,
                         testing::Values(IndexedImage(1, 1, Greys(2)), NoiseImage(17, 5, 2, 1),
                                         NoiseImage(64, 64, 16, 2), NoiseImage(300, 200, 256, 3),
                                         StripeImage(640, 480, 256), StripeImage(33, 900, 5),
                                         IndexedImage(1000, 1000, Greys(256))));

TEST(EncodeFrameGif, RefusesWhatItCannotWrite) {
    // A null image and a non-indexed image give an empty result. So does a width of 70000, beyond
    // the 16-bit field a GIF has for it.
    EXPECT_TRUE(EncodeFrameGIF(QImage(), -1).isEmpty());
    EXPECT_TRUE(EncodeFrameGIF(QImage(4, 4, QImage::Format_RGB32), -1).isEmpty());
    QImage tooWide(70000, 1, QImage::Format_Indexed8);
    tooWide.setColorTable(Greys(2));
    EXPECT_TRUE(EncodeFrameGIF(tooWide, -1).isEmpty());
}

} // namespace
} // namespace corvana
