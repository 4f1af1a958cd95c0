#pragma once

#include "platform/sound_backend.h"

#include <QString>
#include <array>
#include <memory>

namespace corvana {

// The game's sound output: one main buffer shared by the melody, the effects and the clock
// prompt, so that each new sound there ends the previous one, and one buffer per display seat
// for the spoken phrases. Nothing here reports a failure: without a device, or with a file the
// device cannot use, the game goes on silently.
class SoundPlayer {
public:
    static constexpr int kSeatCount = 4;
    static constexpr int kFullVolumeSetting = 3000;
    static constexpr int kSeatVolume = -800;

    explicit SoundPlayer(SoundBackend& backend) : backend_(backend) {}

    // Opens the default output device; on failure every later call does nothing.
    void InitSound();
    bool hasDevice() const { return device_ != nullptr; }

    // Ends and releases the main sound, then plays the file on a new main buffer. The third
    // argument of the classic call was never used and is not taken.
    void PlayWave(const QString& file, bool looped);
    // Stops the main sound and rewinds it; the buffer itself stays.
    void StopWave();
    // 0..3000 maps to -3000..0 hundredths of a decibel; other values are ignored.
    void SetWaveVolume(qint32 v);
    // Plays the file once on the buffer of display seat 0..3, cutting that seat's previous phrase.
    void PlaySeatSound(const QString& file, int seat);
    // No separate music engine exists, so there is nothing to stop; the melody ends with
    // StopWave.
    void StopMusic() {}

    const SoundBuffer* mainBuffer() const { return main_.get(); }
    const SoundBuffer* seatBuffer(int seat) const;

private:
    // Stops and releases what the slot holds, then loads the file into it; true when it did.
    bool Reload(std::unique_ptr<SoundBuffer>& slot, const QString& file, SoundBufferKind kind);

    SoundBackend& backend_;
    std::unique_ptr<SoundDevice> device_;
    std::unique_ptr<SoundBuffer> main_;
    std::array<std::unique_ptr<SoundBuffer>, kSeatCount> seats_;
};

} // namespace corvana
