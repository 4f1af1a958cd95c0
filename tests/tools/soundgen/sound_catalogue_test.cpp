/*
 * Checks the generated sound set. Phrase voice file names must follow the chat pattern. Each sound
 * needs a unique path, a wave that survives SerializeWave then ParseWave as mono 16-bit, a length
 * within bounds, and a peak well above silence.
 */
#include "sound_catalogue.h"
#include "support/qt_printers.h"

#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace corvana::soundgen {
namespace {

TEST(SoundCatalogue, PhraseVoiceNamesFollowTheChatPattern) {
    // The last number is written with two digits, so 3 becomes 03 and 10 stays 10, while 11 comes
    // out as 011.
    EXPECT_EQ(PhraseVoiceName(2, 1, 1, 3), "v2010103.wav");
    EXPECT_EQ(PhraseVoiceName(2, 1, 1, 10), "v2010110.wav");
    EXPECT_EQ(PhraseVoiceName(2, 1, 1, 11), "v20101011.wav");
    EXPECT_EQ(PhraseVoiceName(4, 0, 2, 1), "v4000201.wav");
}

TEST(SoundCatalogue, EverySoundIsShortMonoPcmWithAUniqueName) {
    QSet<QString> names;
    for (const SoundFile& sound : AllSounds()) {
        EXPECT_FALSE(names.contains(sound.path)) << sound.path.toStdString();
        names.insert(sound.path);
        const std::optional<WaveData> back = ParseWave(SerializeWave(sound.wave));
        ASSERT_TRUE(back) << sound.path.toStdString();
        EXPECT_EQ(back->channels, 1);
        EXPECT_EQ(back->bitsPerSample, 16);
        EXPECT_GT(back->samples.size(), 1000) << sound.path.toStdString();
        // samples counts bytes, two per sample, so the bound 22050 * 2 * 10 is 441000 bytes.
        EXPECT_LT(back->samples.size(), 22050 * 2 * 10) << sound.path.toStdString();
    }
    EXPECT_TRUE(names.contains("music/majiang.wav"));
    EXPECT_TRUE(names.contains("pk/sys150.wav"));
    EXPECT_EQ(names.size(), 14 + 4 * 2 * 2 * kPhraseLines);
}

TEST(SoundCatalogue, SoundsAreNotSilent) {
    for (const SoundFile& sound : AllSounds()) {
        const QByteArray& samples = sound.wave.samples;
        int loudest = 0;
        // Reads little-endian 16-bit samples; the i + 1 bound skips a trailing odd byte.
        for (qsizetype i = 0; i + 1 < samples.size(); i += 2)
            loudest = std::max(loudest, std::abs(static_cast<int>(
                                            qFromLittleEndian<qint16>(samples.constData() + i))));
        EXPECT_GT(loudest, 8000) << sound.path.toStdString();
    }
}

} // namespace
} // namespace corvana::soundgen
