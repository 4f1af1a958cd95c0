/*
 * Drives SoundPlayer against SilentSoundBackend, whose log lists the live and the sounding buffers
 * by the path of their file. The fixture writes mono and stereo wave files into a temporary folder
 * and opens the silent device with InitSound. Tests cover the main buffer (PlayWave, StopWave,
 * SetWaveVolume) and the seat buffers 0 to 3 (PlaySeatSound). The last test runs QtSoundBackend
 * and applies only where the machine has no output.
 */
#include "controls/sound/qt_sound_backend.h"
#include "controls/sound/sound_player.h"
#include "platform/silent_sound_backend.h"
#include "support/qt_printers.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// A player on the silent device, with a few wave files to play.
class SoundPlayerTest : public testing::Test {
protected:
    // The ASSERT stops the test before any file is written into a folder that could not be made,
    // and every file exists before InitSound.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        melody_ = Write("majiang.wav", 1);
        effect_ = Write("sys020.wav", 1);
        phrase_ = Write("v1000101.wav", 1);
        otherPhrase_ = Write("v1000102.wav", 1);
        stereo_ = Write("stereo.wav", 2);
        player_.InitSound();
    }

    // 400 zero bytes per channel gives each file the same number of frames whatever its channel
    // count. A failed open is recorded by EXPECT, but the path is still returned.
    QString Write(const char* name, int channels) {
        WaveData wave;
        wave.channels = channels;
        wave.samples = QByteArray(400 * channels, '\0');
        const QString path = QDir(dir_.path()).filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(SerializeWave(wave));
        return path;
    }

    const SilentSoundLog& log() const { return backend_.log(); }

    QTemporaryDir dir_;
    QString melody_, effect_, phrase_, otherPhrase_, stereo_;
    SilentSoundBackend backend_;
    // Members are built in declaration order, so backend_ exists before player_ takes it.
    SoundPlayer player_{backend_};
};

// Shows the order StopWave, PlayWave, SetWaveVolume: 3000 maps to volume 0, and the looping melody
// is the only buffer sounding.
TEST_F(SoundPlayerTest, MelodyLoopsAtFullVolumeAfterTheStartUpSequence) {
    player_.StopWave();
    player_.PlayWave(melody_, true);
    player_.SetWaveVolume(3000);
    ASSERT_NE(player_.mainBuffer(), nullptr);
    EXPECT_TRUE(player_.mainBuffer()->looping());
    EXPECT_EQ(player_.mainBuffer()->volume(), 0);
    EXPECT_EQ(log().soundingBuffers, QStringList{melody_});
}

// The effect takes over the main buffer, and the live list shows that the melody was released, not
// kept.
TEST_F(SoundPlayerTest, AnEffectEndsTheMelodyForGood) {
    player_.PlayWave(melody_, true);
    player_.PlayWave(effect_, false);
    ASSERT_NE(player_.mainBuffer(), nullptr);
    EXPECT_EQ(player_.mainBuffer()->source(), effect_);
    EXPECT_FALSE(player_.mainBuffer()->looping());
    // The melody's buffer is gone, not merely paused.
    EXPECT_EQ(log().liveBuffers, QStringList{effect_});
    EXPECT_EQ(log().soundingBuffers, QStringList{effect_});
}

// A file that cannot be read leaves no main buffer, and the melody that was playing is released as
// well.
TEST_F(SoundPlayerTest, MissingFileLeavesTheMainBufferSilent) {
    player_.PlayWave(melody_, true);
    player_.PlayWave(QDir(dir_.path()).filePath("none.wav"), false);
    EXPECT_EQ(player_.mainBuffer(), nullptr);
    EXPECT_TRUE(log().liveBuffers.isEmpty());
}

// The same stereo file that the main buffer declines plays on seat 0.
TEST_F(SoundPlayerTest, MainBufferRefusesStereoButASeatTakesIt) {
    player_.PlayWave(stereo_, false);
    EXPECT_EQ(player_.mainBuffer(), nullptr);
    player_.PlaySeatSound(stereo_, 0);
    ASSERT_NE(player_.seatBuffer(0), nullptr);
    EXPECT_TRUE(player_.seatBuffer(0)->playing());
}

// StopWave keeps the melody's buffer alive but silent, so the live and sounding lists differ.
TEST_F(SoundPlayerTest, StopWaveKeepsTheBufferStopped) {
    player_.PlayWave(melody_, true);
    player_.StopWave();
    ASSERT_NE(player_.mainBuffer(), nullptr);
    EXPECT_FALSE(player_.mainBuffer()->playing());
    EXPECT_TRUE(log().soundingBuffers.isEmpty());
    EXPECT_EQ(log().liveBuffers, QStringList{melody_});
}

// One row of the volume table: the value given to SetWaveVolume and the volume expected
// afterwards.
struct VolumeCase {
    qint32 setting;
    int expected; // hundredths of a decibel; -1234 is what the test set before
};

class WaveVolumeTest : public SoundPlayerTest, public testing::WithParamInterface<VolumeCase> {};

// The first call sets -1234 (1766 - 3000), so an ignored setting shows as -1234. Settings in
// 0..3000 give setting - 3000, e.g. 1500 gives -1500; 3001 and -1 fall outside and keep -1234.
TEST_P(WaveVolumeTest, MapsTheSettingOrIgnoresIt) {
    player_.PlayWave(melody_, true);
    player_.SetWaveVolume(1766); // -1234
    player_.SetWaveVolume(GetParam().setting);
    EXPECT_EQ(player_.mainBuffer()->volume(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Settings, WaveVolumeTest,
                         testing::Values(VolumeCase{3000, 0}, VolumeCase{0, -3000},
                                         VolumeCase{1500, -1500}, VolumeCase{3001, -1234},
                                         VolumeCase{-1, -1234}));

// A volume call before any PlayWave creates no main buffer.
TEST_F(SoundPlayerTest, VolumeWithoutAMainBufferIsIgnored) {
    player_.SetWaveVolume(3000);
    EXPECT_EQ(player_.mainBuffer(), nullptr);
}

// Each seat has its own buffer at kSeatVolume that plays once, and all of them sound alongside the
// melody.
TEST_F(SoundPlayerTest, SeatPhrasesPlayOnceAtTheirOwnVolume) {
    player_.PlayWave(melody_, true);
    player_.PlaySeatSound(phrase_, 1);
    player_.PlaySeatSound(otherPhrase_, 2);
    ASSERT_NE(player_.seatBuffer(1), nullptr);
    ASSERT_NE(player_.seatBuffer(2), nullptr);
    EXPECT_FALSE(player_.seatBuffer(1)->looping());
    EXPECT_EQ(player_.seatBuffer(1)->volume(), SoundPlayer::kSeatVolume);
    // Both phrases and the melody sound together.
    EXPECT_EQ(log().soundingBuffers, (QStringList{melody_, phrase_, otherPhrase_}));
}

// A second phrase on seat 1 replaces the first in that seat's buffer, so only the new phrase
// sounds.
TEST_F(SoundPlayerTest, ANewPhraseOfTheSameSeatCutsThePrevious) {
    player_.PlaySeatSound(phrase_, 1);
    player_.PlaySeatSound(otherPhrase_, 1);
    EXPECT_EQ(player_.seatBuffer(1)->source(), otherPhrase_);
    EXPECT_EQ(log().soundingBuffers, QStringList{otherPhrase_});
}

// Seat 3 is the highest that is accepted; 4, -1 and 1000 neither replace seat 3 nor make a buffer.
TEST_F(SoundPlayerTest, SeatsOutsideZeroToThreeChangeNothing) {
    player_.PlaySeatSound(phrase_, 3);
    for (const int seat : {4, -1, 1000})
        player_.PlaySeatSound(otherPhrase_, seat);
    EXPECT_EQ(player_.seatBuffer(3)->source(), phrase_);
    EXPECT_EQ(log().liveBuffers, QStringList{phrase_});
}

// Seat 1's missing file clears seat 1 only, and seat 2 keeps its buffer.
TEST_F(SoundPlayerTest, AMissingPhraseEmptiesOnlyItsSeat) {
    player_.PlaySeatSound(phrase_, 1);
    player_.PlaySeatSound(phrase_, 2);
    player_.PlaySeatSound(QDir(dir_.path()).filePath("v4010112.wav"), 1);
    EXPECT_EQ(player_.seatBuffer(1), nullptr);
    EXPECT_NE(player_.seatBuffer(2), nullptr);
}

// Without InitSound there is no device, so each call returns without making a buffer, even for
// paths that do not exist.
TEST(SoundPlayerWithoutDevice, EveryCallIsAQuietNoOp) {
    SilentSoundBackend backend;
    SoundPlayer player(backend); // InitSound never called: no device
    player.PlayWave(QStringLiteral("/nonexistent.wav"), true);
    player.SetWaveVolume(3000);
    player.StopWave();
    player.PlaySeatSound(QStringLiteral("/nonexistent.wav"), 0);
    player.StopMusic();
    EXPECT_FALSE(player.hasDevice());
    EXPECT_EQ(player.mainBuffer(), nullptr);
    EXPECT_EQ(player.seatBuffer(0), nullptr);
}

// On a machine without sound output the real backend opens no device and the player stays
// silent; with a device it plays through it, so the check only applies without one.
TEST(QtSoundBackend, StartsAndStaysSilentWithoutAnOutputDevice) {
    // QMediaDevices reports a null default output when the machine has no sound output; anywhere
    // else the check cannot hold, so the test is skipped.
    if (!QMediaDevices::defaultAudioOutput().isNull())
        GTEST_SKIP() << "this machine has a sound output";
    QTemporaryDir dir;
    WaveData wave;
    wave.samples = QByteArray(800, '\0');
    const QString path = QDir(dir.path()).filePath("tishi.wav");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(SerializeWave(wave));
    // Closing flushes the file before the player opens it.
    file.close();

    // With no output device, InitSound leaves hasDevice false, and later calls make neither a main
    // nor a seat buffer.
    QtSoundBackend backend;
    SoundPlayer player(backend);
    player.InitSound();
    EXPECT_FALSE(player.hasDevice());
    player.PlayWave(path, true);
    player.SetWaveVolume(3000);
    player.PlaySeatSound(path, 2);
    player.StopWave();
    EXPECT_EQ(player.mainBuffer(), nullptr);
    EXPECT_EQ(player.seatBuffer(2), nullptr);
}

} // namespace
} // namespace corvana
