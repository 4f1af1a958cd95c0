#pragma once

#include "app/client_assembly.h"
#include "platform/silent_sound_backend.h"
#include "support/recording_message_boxes.h"

#include <QTemporaryDir>

namespace corvana::test {

// What tests swap into the client's assembly: silent sound, recorded boxes, a manual clock and
// the data files in a temporary folder. Build it before the assembly that uses it.
struct TestParts {
    AssemblyParts Parts(const QString& lobbyDir, TimerDriver* timers = nullptr) {
        return {.soundBackend = &soundBackend,
                .boxes = &boxes,
                .clock = &clock,
                .timers = timers,
                .lobbyDir = lobbyDir,
                .paths = AppPaths::Under(dataDir.path(), dataDir.path())};
    }

    QTemporaryDir dataDir;
    SilentSoundBackend soundBackend;
    RecordingMessageBoxes boxes;
    ManualClock clock;
};

} // namespace corvana::test
