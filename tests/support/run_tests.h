#pragma once

namespace corvana::test {

// Takes GoogleTest's flags off the command line, before the application object sees it.
void InitTests(int& argc, char** argv);

// Runs every case of the program.
int RunTests();

// In the sanitizer build, looks for leaks now and ends the program with the leak checker's
// report when there are any; the check at exit then does not run. Called while the application
// object still stands: at exit the libraries' own teardown runs beside the checker, whose tracer
// was seen to crash there now and then.
void CheckLeaksNow();

} // namespace corvana::test
