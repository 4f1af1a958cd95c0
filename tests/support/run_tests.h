#pragma once

namespace corvana::test {

// Takes GoogleTest's flags off the command line, before the application object sees it.
void InitTests(int& argc, char** argv);

// Runs every case of the program.
int RunTests();

} // namespace corvana::test
