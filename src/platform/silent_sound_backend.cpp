/*
 * A sound device that plays nothing and only records its buffers in a SilentSoundLog, which the
 * backend, its devices and every buffer share. The device checks each file with LoadWaveFor before
 * it makes a buffer. A buffer adds its source to liveBuffers when it is built. When it is
 * destroyed it removes that entry and, through onStop, its sounding entry.
 */
#include "silent_sound_backend.h"

namespace corvana {
namespace {

class SilentSoundBuffer : public SoundBuffer {
public:
    SilentSoundBuffer(const QString& source, std::shared_ptr<SilentSoundLog> log)
        : SoundBuffer(source), log_(std::move(log)) {
        log_->liveBuffers.append(source);
    }
    ~SilentSoundBuffer() override {
        onStop();
        log_->liveBuffers.removeOne(source());
    }

protected:
    void onPlay(bool) override {
        // sounding_ keeps a buffer that is told to play twice from being listed twice.
        if (!sounding_)
            log_->soundingBuffers.append(source());
        sounding_ = true;
    }
    void onStop() override {
        if (sounding_)
            log_->soundingBuffers.removeOne(source());
        sounding_ = false;
    }
    void onRewind() override {}
    void onVolume(int) override {}

private:
    std::shared_ptr<SilentSoundLog> log_;
    bool sounding_ = false;
};

class SilentSoundDevice : public SoundDevice {
public:
    explicit SilentSoundDevice(std::shared_ptr<SilentSoundLog> log) : log_(std::move(log)) {}

    std::unique_ptr<SoundBuffer> createBuffer(const QString& wavePath,
                                              SoundBufferKind kind) override {
        if (!LoadWaveFor(wavePath, kind))
            return nullptr;
        return std::make_unique<SilentSoundBuffer>(wavePath, log_);
    }

private:
    std::shared_ptr<SilentSoundLog> log_;
};

} // namespace

std::unique_ptr<SoundDevice> SilentSoundBackend::openDefaultDevice() {
    return std::make_unique<SilentSoundDevice>(log_);
}

} // namespace corvana
