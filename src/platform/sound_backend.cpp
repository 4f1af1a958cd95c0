/*
 * Holds the logic that all buffers share. SoundBuffer records each command's state before it hands
 * the command to the backend's hook, and LoadWaveFor refuses non-mono files for main buffers.
 */
#include "sound_backend.h"

namespace corvana {

std::optional<WaveData> LoadWaveFor(const QString& wavePath, SoundBufferKind kind) {
    std::optional<WaveData> wave = ReadWaveFile(wavePath);
    if (wave && kind == SoundBufferKind::Main && wave->channels != 1)
        return std::nullopt;
    return wave;
}

void SoundBuffer::play(bool looped) {
    playing_ = true;
    looping_ = looped;
    onPlay(looped);
}

void SoundBuffer::stop() {
    playing_ = false;
    onStop();
}

void SoundBuffer::setVolume(int hundredthsOfDb) {
    volume_ = hundredthsOfDb;
    onVolume(hundredthsOfDb);
}

} // namespace corvana
