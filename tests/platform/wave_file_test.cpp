/*
 * Tests parsing and serialising of PCM wave data. The helpers build RIFF files by hand, chunk by
 * chunk, so each test can reorder, pad, truncate or corrupt them. The tests then check what
 * ParseWave keeps or refuses.
 */
#include "platform/wave_file.h"
#include "support/qt_printers.h"

#include <QtEndian>
#include <gtest/gtest.h>

namespace corvana {
namespace {

// Every frame is two bytes of one repeated value, which the tests below rely on when they count
// whole frames.
WaveData Mono16(int frames) {
    WaveData wave;
    wave.samples = QByteArray(frames * 2, '\x11');
    return wave;
}

// The size field counts the body but not the pad byte that evens an odd body. For example, "abc"
// makes 4 + 4 + 3 + 1 = 12 bytes.
QByteArray Chunk(const char* tag, const QByteArray& body) {
    QByteArray out(tag, 4);
    char size[4];
    qToLittleEndian(static_cast<quint32>(body.size()), size);
    out.append(size, 4).append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray Riff(const QByteArray& chunks) {
    QByteArray out("RIFF");
    char size[4];
    // The RIFF size covers "WAVE" and the chunks, but not the 8-byte "RIFF" and size header.
    qToLittleEndian(static_cast<quint32>(chunks.size() + 4), size);
    return out.append(size, 4).append("WAVE").append(chunks);
}

// The fmt chunk of a serialised wave, so tests can rearrange chunks around it.
QByteArray FormatChunk(const WaveData& wave) {
    // This skips the 12-byte RIFF header and takes the 8-byte fmt header with its 16-byte body. It
    // therefore relies on SerializeWave writing fmt first.
    return SerializeWave(wave).mid(12, 24);
}

TEST(WaveFile, RoundTripKeepsFormatAndSamples) {
    WaveData wave;
    wave.channels = 2;
    wave.sampleRate = 44100;
    wave.bitsPerSample = 8;
    wave.samples = QByteArray("\x01\x02\x03\x04", 4);
    const std::optional<WaveData> back = ParseWave(SerializeWave(wave));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 44100);
    EXPECT_EQ(back->bitsPerSample, 8);
    EXPECT_EQ(back->samples, wave.samples);
    // 12 bytes of RIFF header, 24 of fmt and 8 of data header give 44, followed by 4 sample bytes.
    EXPECT_EQ(SerializeWave(wave).size(), 44 + 4);
}

TEST(WaveFile, SkipsUnknownAndOddSizedChunksBeforeTheData) {
    const WaveData wave = Mono16(3);
    const QByteArray bytes =
        Riff(FormatChunk(wave) + Chunk("LIST", "abc") + Chunk("data", wave.samples));
    const std::optional<WaveData> back = ParseWave(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, wave.samples);
}

TEST(WaveFile, CutsDataToWholeSampleFrames) {
    const WaveData wave = Mono16(2);
    const std::optional<WaveData> back =
        ParseWave(Riff(FormatChunk(wave) + Chunk("data", wave.samples + "\x7f")));
    ASSERT_TRUE(back);
    // Five data bytes in two-byte frames keep two whole frames, which is four bytes.
    EXPECT_EQ(back->samples.size(), 4);
}

QByteArray WithFormatField(qsizetype at, quint16 value) {
    QByteArray bytes = SerializeWave(Mono16(2));
    // Offset 20 is the start of the fmt body, so `at` 0 is the format tag, 2 is the channel count
    // and 14 is the bits per sample.
    qToLittleEndian(value, bytes.data() + 20 + at);
    return bytes;
}

TEST(WaveFile, RefusesWhatIsNotPlainPcm) {
    const WaveData wave = Mono16(2);
    const QByteArray valid = SerializeWave(wave);
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"not RIFF", QByteArray("RIFX") + valid.mid(4)},
        {"not WAVE", valid.left(8) + "AVI " + valid.mid(12)},
        {"header only", valid.left(12)},
        {"data chunk longer than the file", valid.left(valid.size() - 1)},
        {"data before format", Riff(Chunk("data", wave.samples) + FormatChunk(wave))},
        {"no data", Riff(FormatChunk(wave))},
        {"compressed", WithFormatField(0, 2)},
        {"no channels", WithFormatField(2, 0)},
        {"six channels", WithFormatField(2, 6)},
        {"24-bit", WithFormatField(14, 24)},
        {"short format chunk",
         Riff(Chunk("fmt ", FormatChunk(wave).mid(8, 14)) + Chunk("data", wave.samples))},
    };
    // The short format chunk keeps only 14 of the 16 body bytes. Dropping the file's last byte
    // leaves the data chunk's size larger than its bytes.
    for (const auto& c : cases)
        EXPECT_FALSE(ParseWave(c.bytes)) << c.what;
}

TEST(WaveFile, MissingFileReadsAsNothing) {
    EXPECT_FALSE(ReadWaveFile(QStringLiteral("/nonexistent/none.wav")));
}

} // namespace
} // namespace corvana
