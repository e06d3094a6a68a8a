// SPDX-License-Identifier: MIT
// What the user named to Qt, read from the arguments and the environment.
#include "shell/StartSettings.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct Case {
    const char* name;
    std::vector<const char*> args;
    std::map<std::string, std::string> env;
    moq::StartSettings expected;
};

class StartSettingsRead : public testing::TestWithParam<Case> {};

TEST_P(StartSettingsRead, TakesQtsOptionsAndTheVariables) {
    const Case& c = GetParam();
    std::vector<const char*> args = {"moq"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const moq::StartSettings read = moq::readStartSettings(args, [&](const char* name) {
        const auto found = c.env.find(name);
        return found == c.env.end() ? nullptr : found->second.c_str();
    });
    EXPECT_EQ(read.platformOption, c.expected.platformOption);
    EXPECT_EQ(read.platformVariable, c.expected.platformVariable);
    EXPECT_EQ(read.displayOption, c.expected.displayOption);
    EXPECT_EQ(read.display, c.expected.display);
    EXPECT_EQ(read.waylandDisplay, c.expected.waylandDisplay);
    EXPECT_EQ(read.runtimeDirSet, c.expected.runtimeDirSet);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartSettingsRead,
                         testing::Values(Case{"nothing", {}, {}, {}},
                                         Case{"variables",
                                              {},
                                              {{"QT_QPA_PLATFORM", "xcb"},
                                               {"DISPLAY", ":0"},
                                               {"WAYLAND_DISPLAY", "wayland-0"},
                                               {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                                              {.platformVariable = "xcb",
                                               .display = ":0",
                                               .waylandDisplay = "wayland-0",
                                               .runtimeDirSet = true}},
                                         Case{"options",
                                              {"-platform", "wayland", "-display", ":3"},
                                              {},
                                              {.platformOption = "wayland", .displayOption = ":3"}},
                                         Case{"double_dash_options",
                                              {"--platform", "vnc", "--display", ":4"},
                                              {},
                                              {.platformOption = "vnc", .displayOption = ":4"}},
                                         Case{"option_without_its_value", {"-platform"}, {}, {}},
                                         Case{"a_value_is_not_read_as_an_option",
                                              {"-platform", "-display", ":1"},
                                              {},
                                              {.platformOption = "-display"}},
                                         Case{"other_arguments_between",
                                              {"-x", "-display", ":5", "file"},
                                              {},
                                              {.displayOption = ":5"}},
                                         Case{"empty_runtime_folder_counts_as_unset",
                                              {},
                                              {{"XDG_RUNTIME_DIR", ""}},
                                              {}}),
                         rowName);

// What the program sets before QApplication, from what the user set.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> env;
    std::map<std::string, std::string> set;
};

class StartEnvironment : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(StartEnvironment, SetsWhatTheUserLeftUnset) {
    const EnvironmentCase& c = GetParam();
    const std::vector<const char*> args = {"moq"};
    const moq::StartSettings read = moq::readStartSettings(args, [&](const char* name) {
        const auto found = c.env.find(name);
        return found == c.env.end() ? nullptr : found->second.c_str();
    });
    std::map<std::string, std::string> set;
    for (const moq::EnvironmentSetting& variable : moq::startEnvironment(read)) {
        EXPECT_TRUE(set.emplace(variable.name, variable.value).second) << variable.name;
    }
    EXPECT_EQ(set, c.set);
}

const std::map<std::string, std::string> kAllSet = {
    {"QT_XCB_NO_MITSHM", "1"}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}, {"NO_AT_BRIDGE", "1"}};

INSTANTIATE_TEST_SUITE_P(
    Cases, StartEnvironment,
    testing::Values(
        EnvironmentCase{"nothing_set", {}, kAllSet},
        EnvironmentCase{"x11_first_on_a_display",
                        {{"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
                        {{"QT_QPA_PLATFORM", "xcb;wayland"},
                         {"QT_XCB_NO_MITSHM", "1"},
                         {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"},
                         {"NO_AT_BRIDGE", "1"}}},
        EnvironmentCase{"shared_memory_named",
                        {{"QT_XCB_NO_MITSHM", "0"}},
                        {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}, {"NO_AT_BRIDGE", "1"}}},
        EnvironmentCase{"accessibility_named",
                        {{"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "0"}},
                        {{"QT_XCB_NO_MITSHM", "1"}, {"NO_AT_BRIDGE", "1"}}},
        EnvironmentCase{"the_users_values_kept",
                        {{"QT_QPA_PLATFORM", "xcb"},
                         {"DISPLAY", ":0"},
                         {"QT_XCB_NO_MITSHM", "0"},
                         {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "0"},
                         {"NO_AT_BRIDGE", "0"}},
                        {}},
        // An empty value of Qt's variables gives none; NO_AT_BRIDGE set even
        // empty is the user's.
        EnvironmentCase{"empty_values",
                        {{"QT_XCB_NO_MITSHM", ""},
                         {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", ""},
                         {"NO_AT_BRIDGE", ""}},
                        {{"QT_XCB_NO_MITSHM", "1"}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}}),
    rowName);

TEST(StartSettingsNamed, OptionsComeBeforeTheVariablesAsInQt) {
    moq::StartSettings settings{.platformOption = "wayland",
                                .platformVariable = "xcb",
                                .displayOption = ":3",
                                .display = ":0"};
    EXPECT_EQ(settings.platformNamed(), "wayland");
    EXPECT_STREQ(settings.platformNamedBy(), "-platform");
    EXPECT_EQ(settings.x11Display(), ":3");
    settings.platformOption.clear();
    settings.displayOption.clear();
    EXPECT_EQ(settings.platformNamed(), "xcb");
    EXPECT_STREQ(settings.platformNamedBy(), "QT_QPA_PLATFORM");
    EXPECT_EQ(settings.x11Display(), ":0");
}

} // namespace
