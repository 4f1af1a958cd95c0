#include "support/run_tests.h"

#include <gtest/gtest.h>

namespace corvana::test {

void InitTests(int& argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork; "threadsafe" re-executes the binary so the child starts clean.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
}

int RunTests() {
    return RUN_ALL_TESTS();
}

} // namespace corvana::test
