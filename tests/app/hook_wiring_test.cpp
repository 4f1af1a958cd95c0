// The hooks the client's parts call are all connected in the program as assembled: every hook
// group joins one of the assembly's checks as it is built, and a required hook that no wiring
// fills stops the client at its construction (or once the layout's controls are wired), naming
// the hook, so a forgotten connection cannot ship silently.
#include "support/table_fixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace corvana::test {
namespace {

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += "\n  " + name;
    return text;
}

TEST(HookWiring, EveryRequiredHookOfEveryGroupIsFilledOnceTheClientIsBuiltAndLaidOut) {
    std::unique_ptr<TableFixture> table;
    try {
        table = std::make_unique<TableFixture>(kLargeTableScreen);
    } catch (const std::logic_error& e) {
        FAIL() << e.what();
    }
    const ClientAssembly& app = table->app;
    const std::vector<std::string> built = app.builtHooks.EmptyRequired();
    EXPECT_TRUE(built.empty()) << "empty after construction:" << Listed(built);
    const std::vector<std::string> laidOut = app.laidOutHooks.EmptyRequired();
    EXPECT_TRUE(laidOut.empty()) << "empty after the layout:" << Listed(laidOut);
}

} // namespace
} // namespace corvana::test
