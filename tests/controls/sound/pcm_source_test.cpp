/*
 * Checks that PcmSource hands out its bytes once to the end, wraps to the start when looping
 * without cutting a frame, starts again after rewind, and gives nothing for empty samples even
 * when looping.
 */
#include "controls/sound/pcm_source.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace corvana {
namespace {

// Shrinks the buffer to the count read reports, so asking 4 when only "ef" is left yields a
// two-byte array.
QByteArray ReadUpTo(PcmSource& source, qint64 size) {
    QByteArray out(size, '\0');
    out.resize(source.read(out.data(), size));
    return out;
}

TEST(PcmSource, PlaysOnceToTheEnd) {
    PcmSource source(QByteArray("abcdef"), 2);
    EXPECT_EQ(ReadUpTo(source, 4), "abcd");
    EXPECT_EQ(ReadUpTo(source, 4), "ef");
    EXPECT_EQ(ReadUpTo(source, 4), "");
}

TEST(PcmSource, LoopsFromTheStartWithoutSplittingAFrame) {
    PcmSource source(QByteArray("abcdef"), 2);
    source.setLooping(true);
    EXPECT_EQ(ReadUpTo(source, 4), "abcd");
    // Five bytes asked, four given: the fifth would split a frame.
    EXPECT_EQ(ReadUpTo(source, 5), "efab");
}

TEST(PcmSource, RewindStartsAgain) {
    PcmSource source(QByteArray("abcd"), 1);
    ReadUpTo(source, 3);
    source.rewind();
    EXPECT_EQ(ReadUpTo(source, 2), "ab");
}

TEST(PcmSource, EmptySamplesGiveNothingEvenWhenLooping) {
    PcmSource source(QByteArray(), 2);
    source.setLooping(true);
    EXPECT_EQ(ReadUpTo(source, 8), "");
}

} // namespace
} // namespace corvana
