/*
 * Checks the 18 emoticon animations in two ways. The first test requires their GIF plans, taken
 * together, to cover frame counts 5 and 43, delays 0 and 10, disposal modes 1 to 3, a transparent
 * index, a local colour table and frames smaller than 85 by 85. The second writes each plan with
 * WriteGif, decodes it with QImageReader and compares every decoded frame with the frame
 * PaintEmoticonFrames paints for that emoticon.
 */
#include "controls/gif/gif_writer.h"
#include "emoticon_art.h"

#include <QBuffer>
#include <QImageReader>
#include <QSet>
#include <gtest/gtest.h>

namespace corvana::resgen {
namespace {

// Emoticons are numbered from 1 through this count, and PlanEmoticon must return a plan for each
// of them.
constexpr int kEmoticons = 18;

TEST(EmoticonArt, TheSetExercisesWhatAnAnimationPlayerMustHandle) {
    QSet<int> frameCounts, delays, disposals;
    bool transparent = false;
    bool localTable = false;
    bool partialFrame = false;
    for (int n = 1; n <= kEmoticons; ++n) {
        const std::optional<GifPlan> plan = PlanEmoticon(n);
        ASSERT_TRUE(plan) << n;
        frameCounts.insert(static_cast<int>(plan->frames.size()));
        for (const GifWriterFrame& frame : plan->frames) {
            delays.insert(frame.delayCs);
            disposals.insert(frame.disposal);
            transparent |= frame.transparentIndex >= 0;
            localTable |= frame.localColourTable;
            // Any frame whose image is not the full 85 by 85 covers only part of the picture, so
            // the reader must place it over what earlier frames left.
            partialFrame |= frame.image.size() != QSize(85, 85);
        }
    }
    EXPECT_TRUE(frameCounts.contains(5));
    EXPECT_TRUE(frameCounts.contains(43));
    EXPECT_TRUE(delays.contains(0));
    EXPECT_TRUE(delays.contains(10));
    for (const int disposal : {1, 2, 3})
        EXPECT_TRUE(disposals.contains(disposal)) << disposal;
    EXPECT_TRUE(transparent);
    EXPECT_TRUE(localTable);
    EXPECT_TRUE(partialFrame);
}

// The stored frames, put together again by a GIF reader, look like the painted ones: the
// changed rectangles and overlays lose nothing and add nothing.
TEST(EmoticonArt, StoredFramesShowThePaintedFrames) {
    for (int n = 1; n <= kEmoticons; ++n) {
        const std::optional<GifPlan> plan = PlanEmoticon(n);
        ASSERT_TRUE(plan);
        QByteArray bytes = WriteGif(plan->options, plan->frames);
        ASSERT_FALSE(bytes.isEmpty()) << n;
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        const QList<QImage> painted = PaintEmoticonFrames(n);
        for (int i = 0; i < painted.size(); ++i) {
            // Frames are read in order, and each must come back at the full 85 by 85 whatever
            // rectangle the stored frame covered.
            const QImage shown = reader.read().convertToFormat(QImage::Format_ARGB32);
            ASSERT_EQ(shown.size(), QSize(85, 85)) << n << " frame " << i;
            const QImage want = painted[i].convertToFormat(QImage::Format_ARGB32);
            int wrong = 0;
            for (int y = 0; y < 85; ++y)
                for (int x = 0; x < 85; ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = want.pixel(x, y);
                    // A painted pixel with alpha of 128 or more counts as opaque. The shown pixel
                    // must be fully opaque exactly then, and an opaque pair may differ by at most
                    // 90 summed over red, green and blue, for example 30 in each channel.
                    const bool opaque = qAlpha(b) >= 128;
                    const int distance = std::abs(qRed(a) - qRed(b)) +
                                         std::abs(qGreen(a) - qGreen(b)) +
                                         std::abs(qBlue(a) - qBlue(b));
                    if ((qAlpha(a) == 255) != opaque || (opaque && distance > 90))
                        ++wrong;
                }
            EXPECT_EQ(wrong, 0) << "emoticon " << n << " frame " << i;
        }
    }
}

} // namespace
} // namespace corvana::resgen
