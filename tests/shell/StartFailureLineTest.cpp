// SPDX-License-Identifier: MIT
// The one line for a start where Qt found no platform: what the
// environment or Qt's options lack, in Japanese and then in English.
#include "shell/StartFailureLine.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// As Qt 6.4 ends it, with and without the wayland plugins installed.
constexpr const char* kFatal =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "wayland-egl, minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl, "
    "wayland.\n";
constexpr const char* kFatalWithoutWayland =
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\nAvailable platform plugins are: "
    "minimal, linuxfb, offscreen, xcb, eglfs, vnc, vkkhrdisplay, minimalegl.\n";

struct Case {
    const char* name;
    moq::StartSettings settings;
    const char* qtFatal;
    const char* japanese;
    const char* english;
    std::vector<std::string> cannotLoad{}; // found by Qt, but not loaded
};

class StartFailureLine : public testing::TestWithParam<Case> {};

TEST_P(StartFailureLine, NamesWhatIsMissingOnOneLine) {
    const Case& c = GetParam();
    EXPECT_EQ(moq::startFailureLine(c.settings, c.qtFatal, c.cannotLoad),
              std::string("moq: ") + c.japanese + " / moq: " + c.english + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFailureLine,
    testing::Values(
        Case{"nothing_set",
             {},
             kFatal,
             "表示する画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）",
             "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        Case{"display_unreachable",
             {.display = ":3917"},
             kFatal,
             "画面「:3917」に接続できません",
             "cannot connect to display \":3917\""},
        Case{"display_option_before_the_variable",
             {.displayOption = ":7", .display = ":0"},
             kFatal,
             "画面「:7」に接続できません",
             "cannot connect to display \":7\""},
        Case{"display_and_wayland_both_unreachable",
             {.display = ":3917", .waylandDisplay = "wayland-9", .runtimeDirSet = true},
             kFatal,
             "画面「:3917」に接続できません（Wayland の画面「wayland-9」にも）",
             "cannot connect to display \":3917\" nor to Wayland display \"wayland-9\""},
        Case{"variable_names_a_platform_not_installed",
             {.platformVariable = "foo"},
             kFatal,
             "Qt のプラットフォーム「foo」（QT_QPA_PLATFORM）はインストールされていません",
             "Qt platform \"foo\" named by QT_QPA_PLATFORM is not installed"},
        Case{"option_names_a_platform_not_installed",
             {.platformOption = "bar", .platformVariable = "xcb", .display = ":0"},
             kFatal,
             "Qt のプラットフォーム「bar」（-platform）はインストールされていません",
             "Qt platform \"bar\" named by -platform is not installed"},
        Case{"wayland_named_without_its_plugin",
             {.platformVariable = "wayland", .display = ":0", .waylandDisplay = "wayland-0"},
             kFatalWithoutWayland,
             "Qt のプラットフォーム「wayland」（QT_QPA_PLATFORM）はインストールされていません",
             "Qt platform \"wayland\" named by QT_QPA_PLATFORM is not installed"},
        // Qt lowercases the names.
        Case{"platform_named_in_capitals",
             {.platformVariable = "XCB", .display = ":3917"},
             kFatal,
             "画面「:3917」に接続できません",
             "cannot connect to display \":3917\""},
        Case{"platform_arguments_are_not_its_name",
             {.platformVariable = "xcb:nograb", .display = ":5"},
             kFatal,
             "画面「:5」に接続できません",
             "cannot connect to display \":5\""},
        Case{"wayland_socket_without_plugin_or_display",
             {.waylandDisplay = "wayland-0"},
             kFatalWithoutWayland,
             "Wayland の画面「wayland-0」を開く Qt の wayland プラグイン（qt6-wayland）がありませ"
             "ん。DISPLAY も設定されていません",
             "no Qt wayland plugin (qt6-wayland) to open Wayland display \"wayland-0\", and "
             "DISPLAY is not set"},
        Case{"display_unreachable_and_no_wayland_plugin",
             {.display = ":3917", .waylandDisplay = "wayland-0", .runtimeDirSet = true},
             kFatalWithoutWayland,
             "画面「:3917」に接続できません（Wayland の画面「wayland-0」を開く Qt の wayland "
             "プラグイン（qt6-wayland）もありません）",
             "cannot connect to display \":3917\", and no Qt wayland plugin (qt6-wayland) to "
             "open Wayland display \"wayland-0\""},
        // The Wayland library looks for a socket named by a relative name
        // in XDG_RUNTIME_DIR only.
        Case{"wayland_socket_without_runtime_dir_or_display",
             {.waylandDisplay = "wayland-0"},
             kFatal,
             "Wayland の画面「wayland-0」を探す XDG_RUNTIME_DIR が設定されていません。DISPLAY "
             "も設定されていません",
             "no XDG_RUNTIME_DIR set to find Wayland display \"wayland-0\" in, and DISPLAY is "
             "not set"},
        Case{"wayland_named_without_runtime_dir",
             {.platformOption = "wayland", .display = ":0", .waylandDisplay = "wayland-0"},
             kFatal,
             "Wayland の画面「wayland-0」を探す XDG_RUNTIME_DIR が設定されていません",
             "no XDG_RUNTIME_DIR set to find Wayland display \"wayland-0\" in"},
        Case{"display_unreachable_and_no_runtime_dir",
             {.display = ":3917", .waylandDisplay = "wayland-0"},
             kFatal,
             "画面「:3917」に接続できません（Wayland の画面「wayland-0」を探す XDG_RUNTIME_DIR "
             "も設定されていません）",
             "cannot connect to display \":3917\", and no XDG_RUNTIME_DIR set to find Wayland "
             "display \"wayland-0\" in"},
        Case{"wayland_socket_by_path_needs_no_runtime_dir",
             {.platformVariable = "wayland", .waylandDisplay = "/run/wl"},
             kFatal,
             "Wayland の画面「/run/wl」に接続できません",
             "cannot connect to Wayland display \"/run/wl\""},
        Case{"wayland_socket_unreachable_and_no_display",
             {.waylandDisplay = "wayland-9", .runtimeDirSet = true},
             kFatal,
             "Wayland の画面「wayland-9」に接続できません。DISPLAY も設定されていません",
             "cannot connect to Wayland display \"wayland-9\", and DISPLAY is not set"},
        Case{"wayland_named_and_unreachable",
             {.platformVariable = "wayland",
              .display = ":0",
              .waylandDisplay = "wayland-9",
              .runtimeDirSet = true},
             kFatal,
             "Wayland の画面「wayland-9」に接続できません",
             "cannot connect to Wayland display \"wayland-9\""},
        Case{"xcb_named_without_display",
             {.platformVariable = "xcb", .waylandDisplay = "wayland-0"},
             kFatal,
             "表示する画面がありません（DISPLAY が設定されていません）",
             "no display to open: DISPLAY is not set"},
        Case{"wayland_named_without_its_variable",
             {.platformOption = "wayland", .display = ":0"},
             kFatal,
             "表示する画面がありません（WAYLAND_DISPLAY が設定されていません）",
             "no display to open: WAYLAND_DISPLAY is not set"},
        Case{"installed_platform_that_fails",
             {.platformVariable = "eglfs", .display = ":0"},
             kFatal,
             "Qt のプラットフォーム「eglfs」（QT_QPA_PLATFORM）を開始できません",
             "Qt platform \"eglfs\" named by QT_QPA_PLATFORM could not start"},
        // The plugin failed, not the display, which may well answer.
        Case{"xcb_installed_but_cannot_load",
             {.display = ":216"},
             kFatal,
             "画面「:216」を開く Qt の xcb プラグインはインストールされていますが、読み込めません",
             "Qt's xcb plugin to open display \":216\" is installed but cannot load",
             {"xcb"}},
        Case{"xcb_cannot_load_and_wayland_unreachable",
             {.display = ":216", .waylandDisplay = "wayland-9", .runtimeDirSet = true},
             kFatal,
             "画面「:216」を開く Qt の xcb プラグインはインストールされていますが、読み込めません"
             "。Wayland の画面「wayland-9」に接続できません",
             "Qt's xcb plugin to open display \":216\" is installed but cannot load; cannot "
             "connect to Wayland display \"wayland-9\"",
             {"xcb"}},
        Case{"display_unreachable_and_wayland_cannot_load",
             {.display = ":3917", .waylandDisplay = "wayland-0", .runtimeDirSet = true},
             kFatal,
             "画面「:3917」に接続できません。Wayland の画面「wayland-0」を開く Qt の wayland "
             "プラグインはインストールされていますが、読み込めません",
             "cannot connect to display \":3917\"; Qt's wayland plugin to open Wayland display "
             "\"wayland-0\" is installed but cannot load",
             {"wayland"}},
        Case{"wayland_named_cannot_load",
             {.platformVariable = "wayland",
              .display = ":0",
              .waylandDisplay = "wayland-0",
              .runtimeDirSet = true},
             kFatal,
             "Wayland の画面「wayland-0」を開く Qt の wayland プラグインはインストールされていま"
             "すが、読み込めません",
             "Qt's wayland plugin to open Wayland display \"wayland-0\" is installed but cannot "
             "load",
             {"wayland"}},
        Case{"installed_platform_whose_plugin_cannot_load",
             {.platformVariable = "eglfs", .display = ":0"},
             kFatal,
             "Qt のプラットフォーム「eglfs」（QT_QPA_PLATFORM）のプラグインはインストールされてい"
             "ますが、読み込めません",
             "Qt platform \"eglfs\" named by QT_QPA_PLATFORM is installed but its plugin "
             "cannot load",
             {"eglfs"}},
        // Without Qt's list nothing is called not installed.
        Case{"fatal_message_without_the_list",
             {.platformVariable = "xcb", .display = ":3917"},
             "failed",
             "画面「:3917」に接続できません",
             "cannot connect to display \":3917\""}),
    rowName);

} // namespace
