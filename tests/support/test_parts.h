#pragma once

#include "app/client_assembly.h"
#include "controls/kit/manual_timer_driver.h"
#include "platform/silent_sound_backend.h"
#include "support/manual_waits.h"
#include "support/recording_message_boxes.h"

#include <QTemporaryDir>

namespace corvana::test {

// What tests swap into the client's assembly: silent sound, recorded boxes, a clock moved by
// hand that drives the window's timers and the handlers' waits, and the data files in a
// temporary folder. Build it before the assembly that uses it.
struct TestParts {
    AssemblyParts Parts(const QString& lobbyDir) {
        return {.soundBackend = &soundBackend,
                .boxes = &boxes,
                .clock = &clock,
                .timers = &driver,
                .waits = &waits,
                .lobbyDir = lobbyDir,
                .paths = AppPaths::Under(dataDir.path(), dataDir.path())};
    }

    QTemporaryDir dataDir;
    SilentSoundBackend soundBackend;
    RecordingMessageBoxes boxes;
    ManualClock clock;
    ManualTimerDriver driver{clock};
    ManualWaits waits{driver, clock};
};

} // namespace corvana::test
