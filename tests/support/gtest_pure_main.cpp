// For the pure libraries: no application object, so a test that comes to need an event loop or
// a window fails loudly rather than quietly leaning on one.
#include "support/run_tests.h"

int main(int argc, char** argv) {
    corvana::test::InitTests(argc, argv);
    return corvana::test::RunTests();
}
