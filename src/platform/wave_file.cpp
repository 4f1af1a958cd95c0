/*
 * Reads and writes RIFF/WAVE images of uncompressed PCM, with every multi-byte field
 * little-endian. ParseWave checks the RIFF and WAVE tags and walks the chunks from offset 12. It
 * parses each fmt chunk with ParseFormat and returns at the first data chunk. ReadWaveFile feeds
 * it a capped file. SerializeWave writes a fixed 44-byte header and then the samples.
 */
#include "wave_file.h"

#include "capped_file.h"

#include <QtEndian>

namespace corvana {
namespace {

constexpr qsizetype kChunkHeaderSize = 8;
constexpr qsizetype kPcmFormatSize = 16;
constexpr quint16 kPcmFormatTag = 1;

quint16 Read16(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Read32(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

bool HasTag(const QByteArray& bytes, qsizetype at, const char* tag) {
    // The length is checked first, so mid never reaches past the end.
    return bytes.size() - at >= 4 && bytes.mid(at, 4) == QByteArray(tag, 4);
}

// ParseWave has already checked that size bytes remain after at, so size >= 16 keeps the reads at
// offsets 0, 2, 4 and 14 inside bytes.
std::optional<WaveData> ParseFormat(const QByteArray& bytes, qsizetype at, quint32 size) {
    if (size < kPcmFormatSize || Read16(bytes, at) != kPcmFormatTag)
        return std::nullopt;
    WaveData wave;
    wave.channels = Read16(bytes, at + 2);
    const quint32 rate = Read32(bytes, at + 4);
    wave.bitsPerSample = Read16(bytes, at + 14);
    if (wave.channels < 1 || wave.channels > 2 || rate < 1000 || rate > 192000 ||
        (wave.bitsPerSample != 8 && wave.bitsPerSample != 16))
        return std::nullopt;
    wave.sampleRate = static_cast<int>(rate);
    return wave;
}

void Append16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void Append32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

std::optional<WaveData> ParseWave(const QByteArray& bytes) {
    if (!HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
        return std::nullopt;
    std::optional<WaveData> format;
    for (qsizetype at = 12; bytes.size() - at >= kChunkHeaderSize;) {
        // The loop condition leaves at least 8 bytes, so the tag and the size read in bounds.
        const quint32 size = Read32(bytes, at + 4);
        const qsizetype body = at + kChunkHeaderSize;
        // A chunk whose declared size overruns the bytes rejects the whole file.
        if (size > static_cast<quint64>(bytes.size() - body))
            return std::nullopt;
        if (HasTag(bytes, at, "fmt ")) {
            format = ParseFormat(bytes, body, size);
            if (!format)
                return std::nullopt;
        } else if (HasTag(bytes, at, "data")) {
            // Samples that come before any fmt chunk cannot be interpreted.
            if (!format)
                return std::nullopt;
            // ParseFormat makes bytesPerFrame at least 1. Example: 16-bit stereo has 4-byte
            // frames, so a 10-byte data chunk keeps 8 bytes.
            const qsizetype frames = size / format->bytesPerFrame();
            format->samples = bytes.mid(body, frames * format->bytesPerFrame());
            return format;
        }
        // Chunks are padded to an even length.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<WaveData> ReadWaveFile(const QString& path) {
    const CappedFile file = ReadCappedFile(path, kMaxWaveFileBytes);
    if (!file.Read())
        return std::nullopt;
    return ParseWave(file.bytes);
}

QByteArray SerializeWave(const WaveData& wave) {
    const auto dataSize = static_cast<quint32>(wave.samples.size());
    const auto blockAlign = static_cast<quint16>(wave.bytesPerFrame());
    QByteArray out;
    out.reserve(44 + wave.samples.size());
    out.append("RIFF");
    // The RIFF size counts everything after its own 8-byte header: 36 header bytes plus the data.
    Append32(out, 36 + dataSize);
    out.append("WAVEfmt ");
    Append32(out, kPcmFormatSize);
    Append16(out, kPcmFormatTag);
    Append16(out, static_cast<quint16>(wave.channels));
    Append32(out, static_cast<quint32>(wave.sampleRate));
    // Byte rate example: 22050 Hz mono 16-bit gives 22050 × 2 = 44100.
    Append32(out, static_cast<quint32>(wave.sampleRate) * blockAlign);
    Append16(out, blockAlign);
    Append16(out, static_cast<quint16>(wave.bitsPerSample));
    out.append("data");
    Append32(out, dataSize);
    out.append(wave.samples);
    return out;
}

} // namespace corvana
