#include "support/run_tests.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

namespace corvana::test {

void InitTests(int& argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork; "threadsafe" re-executes the binary so the child starts clean.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

int RunTests() {
    return RUN_ALL_TESTS();
}

void AwaitLoneThread() {
    namespace fs = std::filesystem;
    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 2s;
    std::error_code error;
    while (std::chrono::steady_clock::now() < giveUp) {
        const fs::directory_iterator tasks("/proc/self/task", error);
        if (error || std::distance(tasks, fs::directory_iterator()) <= 1)
            return;
        std::this_thread::sleep_for(5ms);
    }
}

} // namespace corvana::test
