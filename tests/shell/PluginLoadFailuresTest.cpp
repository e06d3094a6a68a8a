// SPDX-License-Identifier: MIT
// Which platform plugins Qt found but could not load, from what Qt reported
// while it tried them: its library log and its verdict on each platform, as
// Qt 6.4 and 6.8 word them.
#include "shell/PluginLoadFailures.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using moq::test::PrintTo;
using moq::test::rowName;

const moq::QtReport kXcbCannotLoad{
    "qt.core.library",
    "\"/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so\" cannot load: Cannot load "
    "library /usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so: "
    "(/tmp/broken/libxcb-icccm.so.4: file too short)"};
const moq::QtReport kXcbLoaded{
    "qt.core.library", "\"/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so\" loaded "
                       "library"};
const moq::QtReport kXcbVerdict{
    "qt.qpa.plugin", "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was "
                     "found."};
// Qt 6.5 and later say this before the verdict on xcb, whatever failed.
const moq::QtReport kXcbCursorHint{
    "qt.qpa.plugin", "From 6.5.0, xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb "
                     "platform plugin."};
const moq::QtReport kNoDisplay{"qt.qpa.xcb", "could not connect to display :3917"};
const moq::QtReport kWaylandCannotLoad{
    "qt.core.library",
    "\"/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so\" cannot load: "
    "Cannot load library libqwayland-generic.so: (libwayland-client.so.0: failed to map segment "
    "from shared object)"};
const moq::QtReport kWaylandVerdict{
    "qt.qpa.plugin", "Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                     "was found."};
const moq::QtReport kNotFound{"qt.qpa.plugin",
                              "Could not find the Qt platform plugin \"foo\" in \"\""};
const moq::QtReport kOther{"default", "QStandardPaths: XDG_RUNTIME_DIR not set"};
const moq::QtReport kGlxCannotLoad{
    "qt.core.library", "\"libqxcb-glx-integration.so\" cannot load: Cannot load library "
                       "libqxcb-glx-integration.so: (libGLX.so.0: file too short)"};

struct Failure {
    std::string platform;
    std::vector<std::size_t> reasons;
    friend bool operator==(const Failure&, const Failure&) = default;
};

struct Case {
    const char* name;
    std::vector<moq::QtReport> reports;
    std::vector<Failure> expected;
};

class PluginLoadFailures : public testing::TestWithParam<Case> {};

TEST_P(PluginLoadFailures, AreThePluginsWhoseOwnFileFailedWithQtsReason) {
    std::vector<Failure> found;
    for (const moq::PluginLoadFailure& failure : moq::pluginLoadFailures(GetParam().reports)) {
        found.push_back({failure.platform, failure.reasons});
    }
    EXPECT_EQ(found, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PluginLoadFailures,
    testing::Values(
        Case{"xcb_library_broken", {kOther, kXcbCannotLoad, kXcbVerdict}, {{"xcb", {1, 2}}}},
        Case{"xcb_library_broken_qt_6_8",
             {kXcbCannotLoad, kXcbCursorHint, kXcbVerdict},
             {{"xcb", {0, 1, 2}}}},
        // The plugin loaded and could not reach its display.
        Case{"display_unreachable", {kXcbLoaded, kNoDisplay, kXcbVerdict}, {}},
        Case{"display_unreachable_qt_6_8",
             {kXcbLoaded, kNoDisplay, kXcbCursorHint, kXcbVerdict},
             {}},
        // What the plugin loads in turn is not the plugin.
        Case{"plugin_loaded_its_helper_did_not", {kXcbLoaded, kGlxCannotLoad, kXcbVerdict}, {}},
        // Without the library log nothing tells the two apart.
        Case{"no_library_log", {kXcbVerdict}, {}},
        Case{"xcb_unreachable_then_wayland_cannot_load",
             {kXcbLoaded, kNoDisplay, kXcbVerdict, kWaylandCannotLoad, kWaylandVerdict},
             {{"wayland", {3, 4}}}},
        Case{"both_cannot_load",
             {kXcbCannotLoad, kXcbVerdict, kWaylandCannotLoad, kWaylandVerdict},
             {{"xcb", {0, 1}}, {"wayland", {2, 3}}}},
        // A platform not installed ends its try too.
        Case{"not_installed_then_xcb_cannot_load",
             {kNotFound, kXcbCannotLoad, kXcbVerdict},
             {{"xcb", {1, 2}}}}),
    rowName);

} // namespace
