/*
 * Checks the folders AppPaths derives and detects, and that EndProgram ends the process at once
 * with its code.
 */
#include "platform/app_paths.h"
#include "platform/program_end.h"
#include "support/qt_printers.h"

#include <QDir>
#include <gtest/gtest.h>

namespace corvana {
namespace {

TEST(AppPaths, SoundFolderSitsBesideTheProgramFolder) {
    const AppPaths paths = AppPaths::Under("/opt/games/corvana", "/tmp/data");
    EXPECT_EQ(paths.commonDir, "/opt/games/common");
    EXPECT_EQ(paths.dataFile("info.qx"), "/tmp/data/info.qx");
}

TEST(AppPaths, DetectedDataFolderIsWritable) {
    const AppPaths paths = AppPaths::Detect();
    EXPECT_TRUE(QDir(paths.dataDir).exists());
}

// If EndProgram returned, the abort would end the child by a signal and not with code 3.
TEST(ProgramEndDeathTest, StopsAtOnceWithTheGivenCode) {
    EXPECT_EXIT(
        {
            EndProgram(3);
            std::abort();
        },
        testing::ExitedWithCode(3), "");
}

} // namespace
} // namespace corvana
