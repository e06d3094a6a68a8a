// SPDX-License-Identifier: MIT
// Which display Qt would open, and the line printed when none answers. The
// platform order follows Qt 6: -platform, else QT_QPA_PLATFORM, else Wayland
// (when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE is wayland) and then xcb.
#include "shell/DisplayCheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the display check over a table of argument lists and environments and compares both what it
// returns and what it asks. Each case goes through one parameterised test, which supplies a lookup
// over the case's own variables and two probes. The probes write down every question in one shared
// list and answer from the case's set, so the outcome does not hang on the displays of the machine
// running the tests. The list keeps X and Wayland questions in the order they came, which is how
// the fallback from one platform to the other is checked.
const std::string nothingSet =
    "moq: 表示する画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません） / "
    "moq: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
// Expected when xcb was picked by hand. WAYLAND_DISPLAY is left out of the text even when it is
// set, as in the case with wayland-0, because that platform will not be tried.
const std::string displayUnset = "moq: 表示する画面がありません（DISPLAY が設定されていません） / "
                                 "moq: no display to open: DISPLAY is not set\n";
// The counterpart for a Wayland platform picked by hand. The default socket wayland-0 is still
// asked first, and an X display that would answer is not asked.
const std::string waylandUnset =
    "moq: 表示する画面がありません（WAYLAND_DISPLAY が設定されていません） / "
    "moq: no display to open: WAYLAND_DISPLAY is not set\n";

// The display appears twice, in the Japanese half and in the English half, and the closing newline
// belongs to the expected text. A socket path such as /tmp/w goes through the same wording as an X
// display.
std::string unreachable(const std::string& display) {
    return "moq: 画面「" + display + "」に接続できません / moq: cannot connect to display \"" +
           display + "\"\n";
}

struct Case {
    const char* what;
    std::vector<const char*> args; // after the program's name
    std::map<std::string, std::string> env;
    // One set serves both probes. That works while no X display is spelled like a socket path:
    // ":0" against "/run/user/1000/wayland-0".
    std::set<std::string> answering; // X displays and socket paths that answer
    // Entries carry the prefix of the probe that was called, as "x11 :0" or "wayland /tmp/w". An
    // empty list asserts that nothing was asked at all.
    std::vector<std::string> asked;  // what the check asked, in order
    std::string message;             // empty: the program goes on
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.what;
}

class DisplayCheck : public testing::TestWithParam<Case> {};

TEST_P(DisplayCheck, AsksWhatQtWouldOpenAndNamesWhatIsMissing) {
    const Case& c = GetParam();
    // The program's name takes the first place, as in argv, so a case lists only what follows it.
    // The pointers are borrowed from the case.
    std::vector<const char*> args{"moq"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::vector<std::string> asked;
    // The question is noted before it is answered, so a display that does not answer is recorded
    // too.
    const moq::DisplayProbes probes{[&](const std::string& display) {
                                        asked.push_back("x11 " + display);
                                        return c.answering.contains(display);
                                    },
                                    [&](const std::string& path) {
                                        asked.push_back("wayland " + path);
                                        return c.answering.contains(path);
                                    }};
    // Keeps the difference getenv makes: nullptr for an unset variable, a pointer to "" for one
    // set to nothing. The cases with an empty DISPLAY or QT_QPA_PLATFORM depend on it. The pointer
    // leads into the case's map, which does not change during the test.
    const auto env = [&](const char* name) -> const char* {
        const auto found = c.env.find(name);
        return found == c.env.end() ? nullptr : found->second.c_str();
    };
    // This call fills the list compared next, so it must come first. A wrong message does not stop
    // the test, and the questions asked are then reported as well.
    EXPECT_EQ(moq::missingDisplayMessage(args, env, probes), c.message);
    EXPECT_EQ(asked, c.asked);
}

// A bare WAYLAND_DISPLAY is joined to this folder: wayland-1 is asked as /run/user/1000/wayland-1.
// An absolute one is asked as it stands.
const std::string run = "/run/user/1000";

// Some rows turn on small details. -qwindowtitle swallows the "-display" after it, so :5 is not a
// display and DISPLAY's :0 is asked. Without XDG_RUNTIME_DIR, wayland-1 gives no path to ask, yet
// the message still names it. With "wayland;xcb" both are asked in turn, and the message names :3,
// the one display that was set.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayCheck,
    testing::Values(
        // X11, the default
        Case{"nothing set", {}, {}, {}, {}, nothingSet},
        Case{"empty DISPLAY is no display", {}, {{"DISPLAY", ""}}, {}, {}, nothingSet},
        Case{"DISPLAY answers", {}, {{"DISPLAY", ":0"}}, {":0"}, {"x11 :0"}, ""},
        Case{"DISPLAY does not answer", {}, {{"DISPLAY", ":7"}}, {}, {"x11 :7"}, unreachable(":7")},
        Case{"-display over DISPLAY",
             {"-display", ":5"},
             {{"DISPLAY", ":0"}},
             {":0"},
             {"x11 :5"},
             unreachable(":5")},
        Case{"--display without DISPLAY",
             {"--display", "host:1"},
             {},
             {"host:1"},
             {"x11 host:1"},
             ""},
        Case{"-display without a value", {"-display"}, {{"DISPLAY", ":0"}}, {":0"}, {"x11 :0"}, ""},
        Case{"the value of an option Qt takes first",
             {"-qwindowtitle", "-display", ":5"},
             {{"DISPLAY", ":0"}},
             {":0"},
             {"x11 :0"},
             ""},
        Case{"other arguments are ignored",
             {"--help", "-x", "file"},
             {{"DISPLAY", ":0"}},
             {":0"},
             {"x11 :0"},
             ""},
        // The platform chosen
        Case{"offscreen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, {}, {}, ""},
        Case{"-platform over QT_QPA_PLATFORM",
             {"-platform", "minimal"},
             {{"QT_QPA_PLATFORM", "xcb"}},
             {},
             {},
             ""},
        Case{"xcb chosen by hand, DISPLAY unset",
             {"--platform", "xcb"},
             {{"QT_QPA_PLATFORM", "offscreen"}, {"WAYLAND_DISPLAY", "wayland-0"}},
             {},
             {},
             displayUnset},
        Case{"platform name in capitals, with arguments",
             {},
             {{"QT_QPA_PLATFORM", "XCB:dpi=96"}, {"DISPLAY", ":0"}},
             {":0"},
             {"x11 :0"},
             ""},
        Case{"empty QT_QPA_PLATFORM is Qt's default",
             {},
             {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ":0"}},
             {":0"},
             {"x11 :0"},
             ""},
        Case{"a platform of no display first", {}, {{"QT_QPA_PLATFORM", "vnc;xcb"}}, {}, {}, ""},
        // Wayland
        Case{"Wayland first, then X",
             {},
             {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", run}, {"DISPLAY", ":0"}},
             {":0"},
             {"wayland " + run + "/wayland-1", "x11 :0"},
             ""},
        Case{"Wayland answers",
             {},
             {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", run}, {"DISPLAY", ":0"}},
             {run + "/wayland-1"},
             {"wayland " + run + "/wayland-1"},
             ""},
        Case{"Wayland display by path, not answering",
             {},
             {{"WAYLAND_DISPLAY", "/tmp/w"}},
             {},
             {"wayland /tmp/w"},
             unreachable("/tmp/w")},
        Case{"Wayland session: the default socket",
             {},
             {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", run}},
             {run + "/wayland-0"},
             {"wayland " + run + "/wayland-0"},
             ""},
        Case{"Wayland session, nothing answers",
             {},
             {{"XDG_SESSION_TYPE", "wayland"}, {"XDG_RUNTIME_DIR", run}},
             {},
             {"wayland " + run + "/wayland-0"},
             nothingSet},
        Case{"Wayland named, but no runtime folder",
             {"-platform", "wayland"},
             {{"WAYLAND_DISPLAY", "wayland-1"}},
             {},
             {},
             unreachable("wayland-1")},
        Case{"a Wayland socket handed over",
             {},
             {{"WAYLAND_SOCKET", "5"}, {"XDG_SESSION_TYPE", "wayland"}},
             {},
             {},
             ""},
        Case{"wayland by hand, WAYLAND_DISPLAY unset",
             {},
             {{"QT_QPA_PLATFORM", "wayland-egl"}, {"XDG_RUNTIME_DIR", run}, {"DISPLAY", ":0"}},
             {":0"},
             {"wayland " + run + "/wayland-0"},
             waylandUnset},
        Case{"a fallback list: the display named is the one reported",
             {},
             {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"XDG_RUNTIME_DIR", run}, {"DISPLAY", ":3"}},
             {},
             {"wayland " + run + "/wayland-0", "x11 :3"},
             unreachable(":3")}),
    [](const testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, and each must be
        // unique: "nothing set" becomes nothing_set. Two descriptions that differ only in
        // punctuation would clash.
        std::string name;
        for (const char* c = info.param.what; *c != '\0'; ++c) {
            // The cast matters because isalnum is undefined for a negative char.
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        }
        return name;
    });

} // namespace
