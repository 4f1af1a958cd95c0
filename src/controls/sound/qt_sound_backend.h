#pragma once

#include "platform/sound_backend.h"

namespace corvana {

// Sound through Qt Multimedia on the system's default output. Without an output device it
// opens no device, so the player stays silent.
class QtSoundBackend : public SoundBackend {
public:
    std::unique_ptr<SoundDevice> openDefaultDevice() override;
};

} // namespace corvana
