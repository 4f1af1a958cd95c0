/*
 * Flushes every C stdio output stream, then _Exit skips atexit handlers and destructors.
 */
#include "program_end.h"

#include <cstdio>
#include <cstdlib>

namespace corvana {

void EndProgram(int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

} // namespace corvana
