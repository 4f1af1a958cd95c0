// One copy of the program at a time.
#include "platform/single_instance.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace corvana {
namespace {

TEST(SingleInstance, ASecondCopyIsRefusedWhileTheFirstLives) {
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("corvana.lock"));
    // Held through a pointer, so the first copy can be destroyed in the middle of the test to give
    // up the lock.
    auto first = std::make_unique<SingleInstance>(lock);
    ASSERT_TRUE(first->Acquire());
    SingleInstance second(lock);
    // The second copy is refused while the first is still alive.
    EXPECT_FALSE(second.Acquire());
    first.reset();
    SingleInstance third(lock);
    EXPECT_TRUE(third.Acquire());
}

TEST(SingleInstance, ALockLeftByADeadCopyIsTakenOver) {
    QTemporaryDir dir;
    const QString lock = dir.filePath(QStringLiteral("corvana.lock"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance dying(lock);
        // _exit skips destructors, so the child dies holding the lock and leaves its file behind
        // as a crashed copy would.
        _exit(dying.Acquire() ? 0 : 1); // leaves its lock file behind
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(lock));
    SingleInstance copy(lock);
    // The file is still there, but its owner is gone, so a new copy takes the lock over.
    EXPECT_TRUE(copy.Acquire());
}

} // namespace
} // namespace corvana
