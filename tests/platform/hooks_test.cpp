/*
 * Checks hook groups. A group's Required hooks are built with the group, and the group joins the
 * HookCheck it is constructed with. The check can then list, or throw for, the empty required
 * hooks of every group still alive. A filled hook passes its arguments on, and an empty one
 * answers a default. Many hooks hold any number of steps and are never required.
 */
#include "platform/hooks.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace corvana {
namespace {

struct Steps : HookGroup {
    using HookGroup::HookGroup;

    Required<void()> first{*this, "Steps::first"};
    Required<bool(int)> second{*this, "Steps::second"};
    // Built with only a name, not with the group, so it never shows among the names the group or
    // its check reports.
    Many<void(int)> resets{"Steps::resets"};
};

struct Other : HookGroup {
    using HookGroup::HookGroup;

    Required<void()> only{*this, "Other::only"};
};

using Names = std::vector<std::string>;

TEST(Hooks, AGroupNamesItsEmptyRequiredHooksUntilEachIsFilled) {
    HookCheck check;
    Steps steps{check};
    // Both hooks start empty and are listed in the order they are declared.
    EXPECT_EQ(steps.EmptyRequired(), (Names{"Steps::first", "Steps::second"}));
    steps.second = [](int n) { return n > 0; };
    EXPECT_EQ(steps.EmptyRequired(), (Names{"Steps::first"}));
    steps.first = [] {};
    EXPECT_TRUE(steps.EmptyRequired().empty());
    steps.resets.Add([](int) {});
    EXPECT_TRUE(steps.EmptyRequired().empty()) << "many hooks are not required";
}

// No list of groups: each group joins the check it is built with, whatever struct it is, and
// leaves it when it goes.
TEST(Hooks, EveryGroupBuiltWithACheckJoinsItUntilItGoes) {
    HookCheck check;
    HookCheck elsewhere;
    Steps a{check};
    Steps b{check};
    Other apart{elsewhere};
    a.first = [] {};
    b.second = [](int) { return true; };
    // Groups come in the order they joined, a then b, each with its own empty hook: a still lacks
    // second and b lacks first.
    EXPECT_EQ(check.EmptyRequired(), (Names{"Steps::second", "Steps::first"}));
    {
        Other joining{check};
        // A group that joins later is listed after the others, and its destruction at the closing
        // brace takes its name out again.
        EXPECT_EQ(check.EmptyRequired(), (Names{"Steps::second", "Steps::first", "Other::only"}));
    }
    EXPECT_EQ(check.EmptyRequired(), (Names{"Steps::second", "Steps::first"}));
    EXPECT_EQ(elsewhere.EmptyRequired(), Names{"Other::only"});
}

TEST(Hooks, TheCheckFailsNamingEveryEmptyHookAndPassesWhenNoneIsLeft) {
    HookCheck check;
    Steps steps{check};
    steps.first = [] {};
    try {
        // The thrown std::logic_error carries the given context and only the hooks still empty,
        // and the call returns quietly once none are left.
        check.FailOnEmpty("after construction");
        ADD_FAILURE() << "an empty required hook must stop the check";
    } catch (const std::logic_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("after construction"), std::string::npos) << message;
        EXPECT_NE(message.find("Steps::second"), std::string::npos) << message;
        EXPECT_EQ(message.find("Steps::first"), std::string::npos) << message;
    }
    steps.second = [](int) { return true; };
    EXPECT_NO_THROW(check.FailOnEmpty("after construction"));
}

TEST(Hooks, FilledHooksPassTheirArgumentsAndEmptyOnesAnswerTheDefault) {
    HookCheck check;
    Steps steps{check};
    // Nothing is filled yet, so the call answers false, the default for bool.
    EXPECT_FALSE(steps.second(5));
    int seen = 0;
    steps.second = [&seen](int n) {
        seen = n;
        return n > 3;
    };
    EXPECT_TRUE(steps.second(5));
    EXPECT_EQ(seen, 5);
    EXPECT_FALSE(steps.second(2));
}

TEST(Hooks, ManyRunsEveryStepInTheOrderOfAddingIncludingOneAddedDuringTheRun) {
    HookCheck check;
    Steps steps{check};
    std::vector<std::string> ran;
    steps.resets(1); // none yet
    steps.resets.Add([&ran](int n) { ran.push_back("a" + std::to_string(n)); });
    steps.resets.Add([&ran, &steps](int n) {
        ran.push_back("b" + std::to_string(n));
        if (n == 1)
            steps.resets.Add([&ran](int m) { ran.push_back("c" + std::to_string(m)); });
    });
    steps.resets(1);
    // c, added by b during the first run, already runs in that same run, right after b.
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "c1"}));
    ran.clear();
    steps.resets(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b2", "c2"}));
}

} // namespace
} // namespace corvana
