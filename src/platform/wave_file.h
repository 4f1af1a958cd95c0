#pragma once

#include <QByteArray>
#include <QString>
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

// Reads a RIFF/WAVE image holding PCM data. Anything else, and any chunk that runs past the end
// of the bytes, yields nothing; the data length is cut down to whole sample frames.
std::optional<WaveData> ParseWave(const QByteArray& bytes);
std::optional<WaveData> ReadWaveFile(const QString& path);

// The canonical 44-byte header followed by the samples.
QByteArray SerializeWave(const WaveData& wave);

} // namespace corvana
