/*
 * Checks GifAnimation::LoadGIF on files from the test writer and on hand-built byte streams. The
 * cases cover the frame fields after a round trip, interlaced row order, broken or unusable LZW
 * data, refused files, ClearGIF, and agreement with Qt's GIF reader on written and packaged files.
 * Indexes drops the colour table so images compare by pixel index only. CompareWithQt composes
 * frames with GifComposer and compares every frame only when no composition rule can make the two
 * readers differ.
 */
#include "controls/gif/gif_animation.h"
#include "controls/gif/gif_composer.h"
#include "controls/gif/gif_qt_reference.h"
#include "controls/gif/gif_test_bytes.h"
#include "controls/gif/gif_test_images.h"
#include "controls/gif/gif_writer.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace corvana {
namespace {

using namespace testing_gif;

QImage Indexes(const QImage& image) {
    // The copy gets a fixed 256-grey table, so two images compare equal exactly when size and
    // indexes match, whatever their palettes hold.
    QImage bare = image.copy();
    bare.setColorTable(Greys(256));
    return bare;
}

GifWriterOptions Screen(int width, int height, int colours) {
    GifWriterOptions options;
    options.width = width;
    options.height = height;
    // The writer gets a global grey table of `colours` entries.
    options.globalColourTable = Greys(colours);
    return options;
}

TEST(LoadGif, RoundTripsWhatTheWriterWrote) {
    GifWriterOptions options = Screen(50, 40, 256);
    options.loopCount = 4;
    GifWriterFrame first = Frame(NoiseImage(50, 40, 256, 5));
    first.delayCs = 12;
    GifWriterFrame second = Frame(StripeImage(20, 30, 7), 25, 3);
    second.localColourTable = true;
    second.disposal = 2;
    second.transparentIndex = 4;
    GifWriterFrame third = Frame(NoiseImage(1, 1, 2, 9), 49, 39);
    third.disposal = 3;

    GifAnimation animation;
    // LoadGIF returns the number of frames it read.
    ASSERT_EQ(animation.LoadGIF(WriteGif(options, {first, second, third})), 3);
    EXPECT_EQ(animation.MaxW(), 50);
    EXPECT_EQ(animation.MaxH(), 40);
    EXPECT_EQ(animation.LoopCount(), 4);
    const GifWriterFrame* written[] = {&first, &second, &third};
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const GifWriterFrame& source = *written[i - 1];
        EXPECT_EQ(Indexes(animation.Pixels(i)), Indexes(source.image));
        EXPECT_EQ(animation.Frame(i).Left, source.left);
        EXPECT_EQ(animation.Frame(i).Top, source.top);
        // Delay comes back in milliseconds, ten times the written centiseconds: 12 cs reads as
        // 120.
        EXPECT_EQ(animation.Frame(i).Delay, source.delayCs * 10);
        EXPECT_EQ(animation.Frame(i).Disposal, source.disposal);
        EXPECT_EQ(animation.Frame(i).HasTrans, source.transparentIndex >= 0);
    }
    // Frame 2 has a local table of seven greys. Entry 6 reads back as that grey at full alpha, and
    // entry 7, added to round the table up to eight entries, reads as opaque black.
    EXPECT_EQ(animation.Pixels(2).color(6), 0xFF000000u | Greys(7)[6]);
    EXPECT_EQ(animation.Pixels(2).color(7), 0xFF000000u) << "padding entry of the local table";
}

TEST(LoadGif, InterlacedRowsComeBackInPictureOrder) {
    const QImage picture = StripeImage(7, 19, 256);
    // Rows in the order an interlaced file stores them: every 8th from 0, every 8th from 4,
    // every 4th from 2, every 2nd from 1.
    QImage stored = IndexedImage(7, 19, Greys(256));
    int n = 0;
    // Each pass copies the rows it names into the next stored row, so for 19 rows the stored order
    // begins 0, 8, 16, 4, 12.
    for (const auto& [start, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}}) {
        for (int row = start; row < 19; row += step)
            std::memcpy(stored.scanLine(n++), picture.constScanLine(row), 7);
    }
    QByteArray file = Header("GIF89a", 7, 7, 19);
    // Image separator, left and top 0, size 7 x 19, and the interlace flag 0x40 in the packed
    // byte.
    file += char(0x2C) + Word(0) + Word(0) + Word(7) + Word(19) + char(0x40);
    AppendLzwImageData(file, stored);
    file += kTrailer;

    GifAnimation animation;
    ASSERT_EQ(animation.LoadGIF(file), 1);
    EXPECT_EQ(Indexes(animation.Pixels(1)), Indexes(picture));
    // The composed first frame must match Qt's decode of the same interlaced file over the whole
    // picture.
    const QImage ours = GifComposer(animation, GifCanvas::None).RenderFrame(1);
    EXPECT_EQ(FirstDifference(ours, ReadAllWithQt(file).value(0), ours.rect()), "");
}

TEST(LoadGif, DamagedDataLeavesTheRestOfTheFrameAtIndexZero) {
    QByteArray image = Image(0, 0, 40, 40, 5);
    // Keep three bytes of the data (the clear code, the first pixel and part of a code) and end
    // the chain there.
    image = image.left(15) + QByteArray(1, '\0');
    // Byte 10 is the LZW code size and byte 11 the first sub-block length, so left(15) keeps data
    // bytes 12 to 14 and the zero byte ends the chain.
    image[11] = 3;
    GifAnimation animation;
    ASSERT_EQ(animation.LoadGIF(Header("GIF89a", 7) + image + kTrailer), 1);
    const QImage& pixels = animation.Pixels(1);
    // The pixel decoded before the data ran out keeps index 5, and every pixel after it stays 0.
    EXPECT_EQ(pixels.pixelIndex(0, 0), 5);
    EXPECT_EQ(pixels.pixelIndex(39, 39), 0);
}

TEST(LoadGif, UnusableCodeSizeLeavesTheFrameAtIndexZero) {
    QByteArray image = Image(0, 0, 4, 4, 5);
    // A code size of 12 cannot be used, so the whole 4 x 4 frame stays at index 0.
    image[10] = 12;
    GifAnimation animation;
    ASSERT_EQ(animation.LoadGIF(Header("GIF89a", 7) + image + kTrailer), 1);
    EXPECT_EQ(animation.Pixels(1).pixelIndex(3, 3), 0);
}

TEST(LoadGif, RefusedFileEmptiesTheAnimation) {
    GifAnimation animation;
    ASSERT_EQ(animation.LoadGIF(Header() + Image(0, 0, 3, 3) + Image(0, 0, 4, 4) + kTrailer), 2);
    // A bare signature is refused: LoadGIF returns 0 and clears the frames, the size and the scan
    // count of the previous two-frame load.
    EXPECT_EQ(animation.LoadGIF(QByteArray("GIF89a")), 0);
    EXPECT_EQ(animation.FrameCount(), 0);
    EXPECT_EQ(animation.MaxW(), 0);
    EXPECT_EQ(animation.ScanCount(), 0);
}

TEST(LoadGif, ClearEmptiesTheAnimationAndKeepsTheScanCount) {
    GifAnimation animation;
    ASSERT_EQ(animation.LoadGIF(Header() + Image(0, 0, 3, 3) + Image(0, 0, 4, 4) + kTrailer), 2);
    animation.ClearGIF();
    EXPECT_EQ(animation.FrameCount(), 0);
    EXPECT_EQ(animation.MaxW(), 0);
    EXPECT_EQ(animation.MaxH(), 0);
    // Unlike a refused load, ClearGIF leaves the scan count of the earlier load at 2.
    EXPECT_EQ(animation.ScanCount(), 2);
}

// Our frames against Qt's: the first frame always (inside its own rectangle, since what lies
// around it is a composition rule), every frame when frame 1 covers the screen and no frame is
// disposed (then both build every frame on the one before, transparent pixels included).
// Returns the number of frames compared.
int CompareWithQt(const QByteArray& file) {
    GifAnimation animation;
    const QList<QImage> theirs = ReadAllWithQt(file);
    // Both readers must find at least one frame, otherwise the test fails and reports 0 frames
    // compared.
    if (animation.LoadGIF(file) == 0 || theirs.isEmpty()) {
        ADD_FAILURE() << "not read: ours " << animation.FrameCount() << ", Qt " << theirs.size();
        return 0;
    }
    // The canvas is chosen the way a caller that wants every frame would choose it.
    GifComposer composer(animation, ChooseGifCanvas(animation, false));
    const GifFrame& first = animation.Frame(1);
    EXPECT_EQ(FirstDifference(composer.RenderFrame(1), theirs[0],
                              QRect(first.Left, first.Top, first.Width, first.Height)),
              "")
        << "frame 1";

    // A full comparison needs the same frame count, Qt's first image at screen size, and frame 1
    // covering the whole screen.
    bool ruleFree = theirs.size() == animation.FrameCount() &&
                    theirs[0].size() == QSize(animation.MaxW(), animation.MaxH()) &&
                    first.Width == animation.MaxW() && first.Height == animation.MaxH();
    for (int i = 1; i <= animation.FrameCount(); ++i)
        ruleFree = ruleFree && animation.Frame(i).Disposal < 2;
    if (!ruleFree)
        return 1;
    for (int i = 2; i <= animation.FrameCount(); ++i) {
        const QImage ours = composer.RenderFrame(i);
        EXPECT_EQ(FirstDifference(ours, theirs[i - 1], ours.rect()), "") << "frame " << i;
    }
    return animation.FrameCount();
}

TEST(LoadGif, AgreesWithQtOnWrittenAnimations) {
    GifWriterFrame small = Frame(NoiseImage(9, 4, 256, 21), 30, 2);
    small.localColourTable = true;
    GifWriterFrame holed = Frame(StripeImage(16, 16, 16), 4, 4);
    holed.transparentIndex = 3;
    holed.disposal = 2;
    // Frame 1 covers the screen and nothing is disposed, so all three frames are compared.
    EXPECT_EQ(
        CompareWithQt(WriteGif(Screen(64, 48, 256), {Frame(NoiseImage(64, 48, 256, 20)), small,
                                                     Frame(StripeImage(64, 10, 200), 0, 38)})),
        3);
    // The second frame has disposal 2, so only frame 1 is compared.
    EXPECT_EQ(
        CompareWithQt(WriteGif(Screen(64, 48, 16), {Frame(NoiseImage(64, 48, 16, 22)), holed})), 1);
    // The single frame covers 40 x 30 of a 100 x 80 screen, so the comparison stops after frame 1.
    EXPECT_EQ(CompareWithQt(WriteGif(Screen(100, 80, 4), {Frame(StripeImage(40, 30, 4), 10, 20)})),
              1);
}

// Real GIF files that Debian packages ship (scripts/packages installs them): tk8.6-doc,
// libtk8.6 and wx3.2-examples, whose samples hold animations.
const char* const kPackagedGifFolders[] = {"/usr/share/doc/tk8.6-doc/demos/images",
                                           "/usr/share/tcltk/tk8.6/images",
                                           "/usr/share/doc/wx3.2-examples/examples/samples"};

TEST(LoadGif, AgreesWithQtOnPackagedFiles) {
    QStringList paths;
    for (const char* folder : kPackagedGifFolders) {
        QDirIterator found(folder, {"*.gif"}, QDir::Files, QDirIterator::Subdirectories);
        while (found.hasNext())
            paths.append(found.next());
    }
    // Sorting keeps the order of files, and so the failure traces, the same from run to run.
    paths.sort();
    int animations = 0;
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const int compared = CompareWithQt(file.readAll());
        // The number of frames compared is recorded per file name in the test output.
        RecordProperty(QFileInfo(path).fileName().toStdString(), compared);
        // Only files compared beyond their first frame count as animations.
        animations += compared > 1 ? 1 : 0;
    }
    EXPECT_GE(paths.size(), 25) << "packaged GIF files are missing; scripts/test installs them";
    EXPECT_GE(animations, 1) << "no packaged animation was compared frame by frame";
}

} // namespace
} // namespace corvana
