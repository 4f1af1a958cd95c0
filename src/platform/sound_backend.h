#pragma once

#include "platform/wave_file.h"

#include <QString>
#include <memory>
#include <optional>

namespace corvana {

// What a buffer must be able to do. A main buffer takes part in 3-D positioning, which only
// accepts mono data, so a stereo file is refused for it; a seat buffer takes any channel count.
enum class SoundBufferKind { Main, Seat };

// The wave file when it exists, is PCM and suits the kind.
std::optional<WaveData> LoadWaveFor(const QString& wavePath, SoundBufferKind kind);

// One loaded sound. Volume is attenuation in hundredths of a decibel: 0 is full volume,
// -10000 silence. The buffer keeps its own state; a backend only carries the commands out.
class SoundBuffer {
public:
    explicit SoundBuffer(QString source) : source_(std::move(source)) {}
    virtual ~SoundBuffer() = default;
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    void play(bool looped);
    void stop();
    void rewind() { onRewind(); }
    void setVolume(int hundredthsOfDb);

    const QString& source() const { return source_; }
    // Reports the last command: a sound played once stays "playing" after its end.
    bool playing() const { return playing_; }
    bool looping() const { return looping_; }
    int volume() const { return volume_; }

protected:
    virtual void onPlay(bool looped) = 0;
    virtual void onStop() = 0;
    virtual void onRewind() = 0;
    virtual void onVolume(int hundredthsOfDb) = 0;

private:
    QString source_;
    bool playing_ = false;
    bool looping_ = false;
    int volume_ = 0;
};

// The default output device; it makes buffers from wave files.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Nothing when the file is missing, is not a PCM wave file, or does not suit the kind.
    virtual std::unique_ptr<SoundBuffer> createBuffer(const QString& wavePath,
                                                      SoundBufferKind kind) = 0;
};

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    // Nothing when there is no output device.
    virtual std::unique_ptr<SoundDevice> openDefaultDevice() = 0;
};

} // namespace corvana
