/*
 * Checks how ChooseGifCanvas picks a canvas and how GifComposer builds each frame on it, using
 * small GIFs made of single-colour rectangles. Load writes Layer rectangles through the GIF writer
 * and reads them back. Play renders the frames 1 to n in order through one composer, and Picture
 * turns each result into rows of letters, so expectations read as small pictures. The last tests
 * use MirrorFrames to move and flip frames, and MirrorCanvas to flip the canvas a composer is
 * holding between frames.
 */
#include "controls/gif/gif_composer.h"
#include "controls/gif/gif_mirror.h"
#include "controls/gif/gif_test_bytes.h"
#include "controls/gif/gif_test_images.h"
#include "controls/gif/gif_writer.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

using testing_gif::IndexedImage;

// Colours 0..3: red, green, blue, white; index 3 is the transparent one where asked.
const QList<QRgb> kColours = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255),
                              qRgb(255, 255, 255)};
// Opaque ARGB forms of the table colours that the rendered pixels are matched against. kBlack is
// what the opaque canvas shows where no frame drew.
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kNone = 0x00000000;

struct Layer {
    // A rectangle on the screen and the colour index that fills it.
    int left, top, width, height, index;
    int disposal = 0;
    bool transparentCentre = false; // the middle pixel takes transparent index 3
};

GifAnimation Load(int width, int height, std::initializer_list<Layer> layers) {
    GifWriterOptions options;
    options.width = width;
    options.height = height;
    options.globalColourTable = kColours;
    QList<GifWriterFrame> frames;
    for (const Layer& layer : layers) {
        GifWriterFrame frame;
        frame.image = IndexedImage(layer.width, layer.height, kColours);
        frame.image.fill(uint(layer.index));
        if (layer.transparentCentre) {
            // The centre is (width / 2, height / 2), for example (1, 1) on a 3 x 3 frame.
            frame.image.setPixel(layer.width / 2, layer.height / 2, 3);
            frame.transparentIndex = 3;
        }
        frame.left = layer.left;
        frame.top = layer.top;
        frame.disposal = layer.disposal;
        frames.append(frame);
    }
    GifAnimation animation;
    // Every layer must come back as a frame.
    EXPECT_EQ(animation.LoadGIF(WriteGif(options, frames)), frames.size());
    return animation;
}

// The rows of an image as text, one letter a pixel: R G B, K black, . transparent.
QStringList Picture(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Alpha is tested first, so any fully transparent pixel reads as '.' whatever its
            // colour. Pixels of other colours, white included, read as '?'.
            row += qAlpha(pixel) == 0 ? '.'
                   : pixel == kRed    ? 'R'
                   : pixel == kGreen  ? 'G'
                   : pixel == kBlue   ? 'B'
                   : pixel == kBlack  ? 'K'
                                      : '?';
        }
        rows.append(row);
    }
    return rows;
}

QList<QStringList> Play(const GifAnimation& animation, GifCanvas canvas) {
    // One composer renders all frames in order, because each frame is drawn on the canvas the one
    // before left behind.
    GifComposer composer(animation, canvas);
    QList<QStringList> shown;
    for (int i = 1; i <= animation.FrameCount(); ++i)
        shown.append(Picture(composer.RenderFrame(i)));
    return shown;
}

struct CanvasCase {
    const char* what;
    GifAnimation animation;
    GifCanvas expected;
};

TEST(ChooseGifCanvas, FollowsDisposalTransparencyAndCoverage) {
    // Layer fields in order: left, top, width, height, colour index, disposal, transparent centre.
    const CanvasCase cases[] = {
        {"one frame", Load(4, 4, {{0, 0, 4, 4, 0, 1, true}}), GifCanvas::None},
        {"all disposed to background", Load(4, 4, {{0, 0, 4, 4, 0, 2, true}, {0, 0, 2, 2, 1, 2}}),
         GifCanvas::None},
        {"opaque, first covers", Load(4, 4, {{0, 0, 4, 4, 0, 1}, {1, 1, 2, 2, 1, 1}}),
         GifCanvas::Opaque},
        {"opaque, first smaller", Load(4, 4, {{0, 0, 2, 2, 0, 1}, {2, 2, 2, 2, 1}}),
         GifCanvas::Opaque},
        {"transparent later frame, first covers",
         Load(4, 4, {{0, 0, 4, 4, 0}, {1, 1, 3, 3, 1, 0, true}}), GifCanvas::Opaque},
        {"transparent later frame, first smaller",
         Load(4, 4, {{0, 0, 2, 2, 0}, {1, 1, 3, 3, 1, 0, true}}), GifCanvas::Masked},
        {"transparent first frame", Load(4, 4, {{0, 0, 4, 4, 0, 0, true}, {0, 0, 4, 4, 1}}),
         GifCanvas::Masked},
        {"one disposal 2 among others", Load(4, 4, {{0, 0, 4, 4, 0, 2}, {0, 0, 4, 4, 1, 1}}),
         GifCanvas::Masked},
        {"disposal 3", Load(4, 4, {{0, 0, 4, 4, 0}, {0, 0, 4, 4, 1, 3}}), GifCanvas::Masked},
    };
    // A single frame, or frames that are all disposed to background, need no canvas. Opaque frames
    // with disposal 0 or 1 get the opaque canvas even when frame 1 is smaller. Transparency in a
    // later frame stays opaque only when frame 1 covers the screen. A transparent frame 1,
    // disposal 2 mixed with other disposals, or any disposal 3 needs the masked canvas.
    for (const CanvasCase& c : cases)
        EXPECT_EQ(ChooseGifCanvas(c.animation, false), c.expected) << c.what;
    // With true, the case that is opaque otherwise gets no canvas.
    EXPECT_EQ(ChooseGifCanvas(cases[2].animation, true), GifCanvas::None) << "frame 1 only";
}

TEST(GifComposer, DisposalToBackgroundLeavesAHole) {
    const GifAnimation animation =
        Load(4, 3, {{0, 0, 4, 3, 0}, {1, 0, 2, 2, 1, 2}, {0, 2, 1, 1, 2}});
    ASSERT_EQ(ChooseGifCanvas(animation, false), GifCanvas::Masked);
    const QList<QStringList> shown = Play(animation, GifCanvas::Masked);
    EXPECT_EQ(shown[0], (QStringList{"RRRR", "RRRR", "RRRR"}));
    EXPECT_EQ(shown[1], (QStringList{"RGGR", "RGGR", "RRRR"}));
    // Before frame 3 is drawn, frame 2's rectangle is cleared to transparent rather than back to
    // red.
    EXPECT_EQ(shown[2], (QStringList{"R..R", "R..R", "BRRR"}));
}

TEST(GifComposer, DisposalToPreviousRestoresThePictureUnderTheFrame) {
    const GifAnimation animation =
        Load(4, 3, {{0, 0, 4, 3, 0}, {1, 1, 2, 2, 1, 3}, {0, 0, 1, 1, 2}});
    const QList<QStringList> shown = Play(animation, GifCanvas::Masked);
    EXPECT_EQ(shown[1], (QStringList{"RRRR", "RGGR", "RGGR"}));
    EXPECT_EQ(shown[2], (QStringList{"BRRR", "RRRR", "RRRR"}));
}

TEST(GifComposer, TransparentFirstFrameLetsTheBackgroundThrough) {
    const GifAnimation animation = Load(3, 3, {{0, 0, 3, 3, 0, 0, true}, {0, 0, 1, 1, 2}});
    const QList<QStringList> shown = Play(animation, ChooseGifCanvas(animation, false));
    // The transparent centre of frame 1 stays see-through on the masked canvas, and frame 2's blue
    // corner does not touch it.
    EXPECT_EQ(shown[0], (QStringList{"RRR", "R.R", "RRR"}));
    EXPECT_EQ(shown[1], (QStringList{"BRR", "R.R", "RRR"}));
}

TEST(GifComposer, TransparentPixelsShowTheFrameBelow) {
    const GifAnimation animation = Load(3, 3, {{0, 0, 3, 3, 0}, {0, 0, 3, 3, 1, 0, true}});
    const QList<QStringList> shown = Play(animation, ChooseGifCanvas(animation, false));
    // Frame 2 is green with a transparent centre, so the centre shows frame 1's red.
    EXPECT_EQ(shown[1], (QStringList{"GGG", "GRG", "GGG"}));
}

TEST(GifComposer, OpaqueCanvasIsBlackWhereNoFrameDrew) {
    // Where the composition differs from Qt's reader: the canvas is drawn opaque, black where
    // no frame has been.
    const GifAnimation animation = Load(4, 2, {{0, 0, 2, 2, 0}, {3, 1, 1, 1, 1}});
    ASSERT_EQ(ChooseGifCanvas(animation, false), GifCanvas::Opaque);
    const QList<QStringList> shown = Play(animation, GifCanvas::Opaque);
    // The columns no frame has covered stay black on the opaque canvas.
    EXPECT_EQ(shown[0], (QStringList{"RRKK", "RRKK"}));
    EXPECT_EQ(shown[1], (QStringList{"RRKK", "RRKG"}));
}

TEST(GifComposer, FramesAloneDrawOnlyThemselves) {
    const GifAnimation animation = Load(4, 2, {{0, 0, 2, 2, 0, 2}, {2, 0, 2, 2, 1, 2}});
    const QList<QStringList> shown = Play(animation, ChooseGifCanvas(animation, false));
    // Both frames are disposed to background, so no canvas is kept and each render holds only its
    // own frame.
    EXPECT_EQ(shown[0], (QStringList{"RR..", "RR.."}));
    EXPECT_EQ(shown[1], (QStringList{"..GG", "..GG"}));
}

TEST(GifComposer, FrameOneStartsEveryLoopClean) {
    // Three single pixels, red at x = 0, green at x = 1 and blue at x = 2.
    const GifAnimation animation = Load(3, 1, {{0, 0, 1, 1, 0}, {1, 0, 1, 1, 1}, {2, 0, 1, 1, 2}});
    GifComposer composer(animation, GifCanvas::Masked);
    for (int i = 1; i <= 3; ++i)
        composer.RenderFrame(i);
    // After a full loop, rendering frame 1 again starts from an empty canvas, and a second render
    // of frame 1 gives the same picture.
    EXPECT_EQ(Picture(composer.RenderFrame(1)), QStringList{"R.."});
    EXPECT_EQ(Picture(composer.RenderFrame(1)), QStringList{"R.."}) << "painted twice";
}

TEST(GifComposer, FrameWithoutPixelsChangesNothing) {
    using namespace testing_gif;
    GifAnimation animation;
    // Frames 2 and 3 have a zero width or height and carry no pixels.
    ASSERT_EQ(animation.LoadGIF(Header("GIF89a", 1) + Image(0, 0, 3, 2, 1) + Gce(0x0C) +
                                Image(1, 1, 0, 0) + Gce(0x08) + Image(2, 0, 0, 2) + kTrailer),
              3);
    GifComposer composer(animation, ChooseGifCanvas(animation, false));
    const QImage first = composer.RenderFrame(1);
    // A frame without pixels renders exactly the image of frame 1.
    EXPECT_EQ(composer.RenderFrame(2), first);
    EXPECT_EQ(composer.RenderFrame(3), first);
}

TEST(MirrorFrames, MovesAndFlipsFrames) {
    GifAnimation animation = Load(30, 4, {{0, 0, 30, 4, 0}, {0, 1, 10, 3, 1}});
    animation.Pixels(2).setPixel(0, 0, 2); // a blue corner at the top left of frame 2
    // Frame 2 (10 wide) moves from left 0 to 30 - 10 - 0 = 20, its corner pixel moves from column
    // 0 to column 9, and the call returns 1.
    EXPECT_EQ(MirrorFrames(animation, 1, 0, false), 1);
    EXPECT_EQ(animation.Frame(2).Left, 20);
    EXPECT_EQ(animation.Frame(2).Top, 1);
    EXPECT_EQ(animation.Pixels(2).pixelIndex(9, 0), 2);

    // Frame 2 (3 high) moves from top 1 to 4 - 3 - 1 = 0 and the pixel goes from row 0 to row 2 in
    // column 9. The call returns 2.
    EXPECT_EQ(MirrorFrames(animation, 3, 1, false), 2);
    EXPECT_EQ(animation.Frame(2).Top, 0);
    EXPECT_EQ(animation.Pixels(2).pixelIndex(9, 2), 2);
    GifComposer composer(animation, GifCanvas::Opaque);
    composer.RenderFrame(1);
    // On the screen that pixel sits at left 20 + 9 = 29 and top 0 + 2 = 2.
    EXPECT_EQ(composer.RenderFrame(2).pixel(29, 2), kBlue);

    EXPECT_EQ(MirrorFrames(animation, 3, 3, false), 0);
    // This call returns 0 and the next returns 3, and neither moves frame 1 or changes frame 2's
    // left of 20.
    EXPECT_EQ(MirrorFrames(animation, 0, 3, true), 3);
    EXPECT_EQ(animation.Frame(1).Left, 0);
    EXPECT_EQ(animation.Frame(2).Left, 20) << "frame 2 left as it was";
}

TEST(MirrorFrames, CanvasFollowsTheFrames) {
    GifAnimation animation = Load(4, 1, {{0, 0, 1, 1, 0}, {3, 0, 1, 1, 1}, {1, 0, 1, 1, 2}});
    GifComposer composer(animation, GifCanvas::Masked);
    composer.RenderFrame(1);
    composer.RenderFrame(2);
    // The canvas held after frame 2 (R..G) is mirrored with the value MirrorFrames returned,
    // giving G..R. Frame 3 moves from x = 1 to x = 2, so the result is G.BR.
    composer.MirrorCanvas(MirrorFrames(animation, 1, 0, false));
    EXPECT_EQ(Picture(composer.RenderFrame(3)), QStringList{"G.BR"});
}

} // namespace
} // namespace corvana
