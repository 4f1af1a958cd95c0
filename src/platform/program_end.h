#pragma once

namespace corvana {

// Stops the process at once: no further event is handled and no window's close steps run.
[[noreturn]] void EndProgram(int exitCode = 0);

} // namespace corvana
