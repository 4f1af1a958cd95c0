#pragma once

#include "app/client_assembly.h"
#include "controls/kit/manual_timer_driver.h"
#include "platform/ini_file.h"
#include "platform/silent_sound_backend.h"
#include "shop/web_settings.h"
#include "support/manual_waits.h"
#include "support/recording_message_boxes.h"
#include "support/recording_url_opener.h"
#include "support/recording_web_pane.h"

#include <QDir>
#include <QTemporaryDir>

namespace corvana::test {

// What tests swap into the client's assembly: silent sound, recorded boxes, a clock moved by
// hand that drives the window's timers and the handlers' waits, and the data files in a
// temporary folder, web settings of a test site among them, pages recorded instead of opened,
// and advert panes that record what they load. Build it before the assembly that uses it.
struct TestParts {
    AssemblyParts Parts(const QString& lobbyDir) {
        return {.soundBackend = &soundBackend,
                .boxes = &boxes,
                .clock = &clock,
                .timers = &driver,
                .waits = &waits,
                .lobbyDir = lobbyDir,
                .paths = AppPaths::Under(dataDir.path(), dataDir.path()),
                .urlOpener = &urlOpener,
                .webPanes = [] { return std::make_unique<RecordingWebPane>(); }};
    }

    // The pane an advert box of the assembly's window holds.
    static RecordingWebPane& PaneOf(const WebBrowserBox& box) {
        return *qobject_cast<RecordingWebPane*>(box.Pane());
    }

    static constexpr char kTestSite[] = "http://site.test:8080";
    static constexpr char kTestSalt[] = "tqsaltab";

    // Writes the web settings the assembly reads beside the program.
    static bool WriteWebSettings(const QString& dir, const QString& site, const QString& salt) {
        classIniFile ini(QDir(dir).filePath(QLatin1String(kWebSettingsFileName)),
                         kMaxWebSettingsBytes);
        ini.WriteIniKeys(QStringLiteral("web"),
                         {{QStringLiteral("site"), site}, {QStringLiteral("salt"), salt}});
        return true;
    }

    QTemporaryDir dataDir;
    bool webSettingsWritten =
        WriteWebSettings(dataDir.path(), QLatin1String(kTestSite), QLatin1String(kTestSalt));
    SilentSoundBackend soundBackend;
    RecordingMessageBoxes boxes;
    ManualClock clock;
    ManualTimerDriver driver{clock};
    ManualWaits waits{driver, clock};
    RecordingUrlOpener urlOpener;
};

} // namespace corvana::test
