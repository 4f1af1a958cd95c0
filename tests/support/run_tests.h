#pragma once

namespace corvana::test {

// Takes GoogleTest's flags off the command line, before the application object sees it.
void InitTests(int& argc, char** argv);

// Runs every case of the program.
int RunTests();

// Waits, up to two seconds, until the process has no thread but the caller. Qt's pooled threads
// are detached: joining them with their pool only waits for their last task, and a thread still
// unwinding when the leak checker stops the world at exit crashes the checker.
void AwaitLoneThread();

} // namespace corvana::test
