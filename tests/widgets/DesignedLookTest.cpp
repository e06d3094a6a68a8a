// SPDX-License-Identifier: MIT
// Whether the user named a widget style, as Qt reads the command line.
#include "widgets/DesignedLook.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace moq::test {
namespace {

bool named(std::initializer_list<const char*> args, const char* styleOverride = nullptr) {
    std::vector<const char*> argv{"moq"};
    argv.insert(argv.end(), args);
    return styleNamedByUser(static_cast<int>(argv.size()), argv.data(), styleOverride);
}

TEST(StyleNamedByUser, OnTheCommandLineInEveryFormQtTakes) {
    EXPECT_TRUE(named({"-style", "Windows"}));
    EXPECT_TRUE(named({"--style", "Windows"}));
    EXPECT_TRUE(named({"-style=Windows"}));
    EXPECT_TRUE(named({"--style=windows"}));
    EXPECT_TRUE(named({"-reverse", "-style", "Windows"}));
}

TEST(StyleNamedByUser, NotByOtherOptionsOrAnEmptyName) {
    EXPECT_FALSE(named({}));
    EXPECT_FALSE(named({"-reverse", "-platform", "xcb"}));
    EXPECT_FALSE(named({"-style"}));  // no name follows: Qt ignores it
    EXPECT_FALSE(named({"-style="})); // empty name
    EXPECT_FALSE(named({"-stylesheet", "a.qss"}));
    EXPECT_FALSE(named({"style", "Windows"}));
}

TEST(StyleNamedByUser, InTheEnvironmentUnlessEmpty) {
    EXPECT_TRUE(named({}, "Windows"));
    EXPECT_FALSE(named({}, ""));
}

} // namespace
} // namespace moq::test
