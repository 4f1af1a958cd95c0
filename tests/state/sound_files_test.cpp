/*
 * Checks InitSoundFiles: the sound paths it puts beside the program folder, and that the files the
 * build generates there read as one-channel waves with samples.
 */
#include "platform/wave_file.h"
#include "state/sound_files.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(SoundFiles, FilledFromTheSharedFolderBesideTheProgram) {
    SoundResources sounds;
    InitSoundFiles(sounds,
                   AppPaths::Under(QStringLiteral("/opt/game/bin"), QStringLiteral("/tmp")));
    // Entry 0 stays empty, which is why the build check starts at entry 1.
    EXPECT_TRUE(sounds.SoundFile[0].isEmpty());
    // Program folder /opt/game/bin gives /opt/game/common/music, under the program folder's
    // parent.
    EXPECT_EQ(sounds.SoundFile[1], "/opt/game/common/music/majiang.wav");
    EXPECT_EQ(sounds.SoundFile[6], "/opt/game/common/music/tishi.wav");
    EXPECT_EQ(sounds.PkSoundDir, "/opt/game/common/pk/");
    // Music, sound effects and voice all start off.
    EXPECT_FALSE(sounds.flag_music || sounds.SoundEffectsOn || sounds.VoiceOn);
}

// The build puts the generated sounds where a program in the build's bin folder looks.
TEST(SoundFiles, TheBuildProvidesEveryMusicFileAsMonoPcm) {
    SoundResources sounds;
    const QString programDir = QCoreApplication::applicationDirPath();
    // The test program's own folder serves as both paths, so the lookup lands where the build put
    // the files.
    InitSoundFiles(sounds, AppPaths::Under(programDir, programDir));
    for (std::size_t entry = 1; entry < sounds.SoundFile.size(); ++entry) {
        const std::optional<WaveData> wave = ReadWaveFile(sounds.SoundFile[entry]);
        ASSERT_TRUE(wave) << sounds.SoundFile[entry].toStdString();
        EXPECT_EQ(wave->channels, 1);
        EXPECT_FALSE(wave->samples.isEmpty());
    }
    for (const char* effect :
         {"sys010", "sys020", "sys030", "sys070", "sys080", "sys110", "sys121", "sys150"})
        EXPECT_TRUE(ReadWaveFile(sounds.PkSoundDir + QLatin1String(effect) + ".wav")) << effect;
}

} // namespace
} // namespace corvana
