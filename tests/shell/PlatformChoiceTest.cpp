// SPDX-License-Identifier: MIT
// X11 first where an X display is offered; what the user names is kept.
#include "shell/PlatformChoice.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// One row of the table below: start settings and the platform string expected for them, run as a
// test of its own. A row names just the members it needs and leaves the rest at their defaults, so
// runtimeDirSet has to be written out wherever a case depends on it.
struct Case {
    const char* name;
    moq::StartSettings settings;
    const char* expected;
};

class PlatformChoice : public testing::TestWithParam<Case> {};

TEST_P(PlatformChoice, AsksQtForX11FirstOnlyWhereAnXDisplayIsOffered) {
    // Qt tries the names in a semicolon-separated platform list in order, so "xcb;wayland" means
    // X11 first and Wayland as the fallback.
    EXPECT_EQ(moq::platformChoice(GetParam().settings), GetParam().expected);
}

// Neighbouring rows differ in few conditions, which shows what decides. With ":0" and "wayland-0"
// the result is "xcb;wayland" while runtimeDirSet is true, but "xcb" when it is left out. The path
// "/tmp/wl" gives "xcb;wayland" without it, since an absolute socket path needs no runtime folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformChoice,
    testing::Values(
        Case{"gnome_wayland_with_xwayland",
             {.display = ":0", .waylandDisplay = "wayland-0", .runtimeDirSet = true},
             "xcb;wayland"},
        Case{"x11_session", {.display = ":0", .runtimeDirSet = true}, "xcb;wayland"},
        Case{"display_option",
             {.displayOption = ":1", .waylandDisplay = "wayland-0", .runtimeDirSet = true},
             "xcb;wayland"},
        Case{"only_a_wayland_socket_stays_wayland",
             {.waylandDisplay = "wayland-0", .runtimeDirSet = true},
             ""},
        Case{"nothing_left_to_qt", {.runtimeDirSet = true}, ""},
        Case{"x11_without_a_runtime_folder_is_qts_xcb", {.display = ":0"}, ""},
        // There the Wayland library could find no socket, and would say so.
        Case{"wayland_socket_without_a_runtime_folder_is_x11_only",
             {.display = ":0", .waylandDisplay = "wayland-0"},
             "xcb"},
        Case{"only_a_wayland_socket_without_a_runtime_folder_is_x11_only",
             {.waylandDisplay = "wayland-0"},
             "xcb"},
        Case{"wayland_socket_by_path_without_a_runtime_folder",
             {.display = ":0", .waylandDisplay = "/tmp/wl"},
             "xcb;wayland"},
        Case{"variable_named_platform_kept",
             {.platformVariable = "wayland",
              .display = ":0",
              .waylandDisplay = "wayland-0",
              .runtimeDirSet = true},
             ""},
        Case{"option_named_platform_kept",
             {.platformOption = "wayland",
              .display = ":0",
              .waylandDisplay = "wayland-0",
              .runtimeDirSet = true},
             ""},
        Case{"offscreen_kept",
             {.platformVariable = "offscreen", .display = ":0", .runtimeDirSet = true},
             ""}),
    rowName);

} // namespace
