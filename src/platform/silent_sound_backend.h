#pragma once

#include "platform/sound_backend.h"

#include <QStringList>
#include <memory>

namespace corvana {

// What the silent device would be sounding now: the sources of the buffers that exist and of
// those that were told to play and not yet stopped or released.
struct SilentSoundLog {
    QStringList liveBuffers;
    QStringList soundingBuffers;
};

// A device that plays nothing, for machines without audio output and for tests. It accepts and
// refuses files exactly as a real device does.
class SilentSoundBackend : public SoundBackend {
public:
    std::unique_ptr<SoundDevice> openDefaultDevice() override;
    const SilentSoundLog& log() const { return *log_; }

private:
    std::shared_ptr<SilentSoundLog> log_ = std::make_shared<SilentSoundLog>();
};

} // namespace corvana
