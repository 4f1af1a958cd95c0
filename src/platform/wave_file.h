#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace corvana {

// Uncompressed PCM samples as a wave file carries them.
struct WaveData {
    int channels = 1;
    int sampleRate = 22050;
    int bitsPerSample = 16; // 8 (unsigned) or 16 (signed, little-endian)
    QByteArray samples;

    int bytesPerFrame() const { return channels * bitsPerSample / 8; }
};

// The largest sound file read: minutes of a mono melody; ours take under 400 KiB.
inline constexpr qint64 kMaxWaveFileBytes = 64 * 1024 * 1024;

// Reads a RIFF/WAVE image holding PCM data. Anything else, and any chunk that runs past the end
// of the bytes, yields nothing; the data length is cut down to whole sample frames.
std::optional<WaveData> ParseWave(const QByteArray& bytes);
// The same for the file at path, read up to kMaxWaveFileBytes (ReadCappedFile): a larger file
// and what is no regular file yield nothing.
std::optional<WaveData> ReadWaveFile(const QString& path);

// The canonical 44-byte header followed by the samples.
QByteArray SerializeWave(const WaveData& wave);

} // namespace corvana
