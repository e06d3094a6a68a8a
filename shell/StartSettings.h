// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace moq {

// The environment variable of that name, null when it is unset.
using EnvLookup = std::function<const char*(const char* name)>;

// What the user gave Qt to start with, read before the program or Qt
// changes argv or the environment. Empty means not given.
struct StartSettings {
    std::string platformOption;     // -platform
    std::string platformVariable{}; // QT_QPA_PLATFORM
    std::string displayOption;      // -display
    std::string display;            // DISPLAY
    std::string waylandDisplay;     // WAYLAND_DISPLAY
    bool runtimeDirSet = false;     // XDG_RUNTIME_DIR, where a Wayland socket lives
    // What the user set of what the program would set for Qt.
    bool noMitShmGiven = false;              // QT_XCB_NO_MITSHM, not empty
    bool accessibilityAlwaysOnGiven = false; // QT_LINUX_ACCESSIBILITY_ALWAYS_ON, not empty
    bool noAtBridgeSet = false;              // NO_AT_BRIDGE, even empty

    // The platform the user named, -platform before QT_QPA_PLATFORM as in Qt.
    const std::string& platformNamed() const {
        return platformOption.empty() ? platformVariable : platformOption;
    }
    const char* platformNamedBy() const {
        return platformOption.empty() ? "QT_QPA_PLATFORM" : "-platform";
    }
    // The X display Qt's xcb plugin would open, -display before DISPLAY.
    const std::string& x11Display() const {
        return displayOption.empty() ? display : displayOption;
    }
};

StartSettings readStartSettings(std::span<const char* const> args, const EnvLookup& env);

struct EnvironmentSetting {
    const char* name;
    std::string value;
};

// The variables to set before QApplication is made; what the user set is
// kept.
std::vector<EnvironmentSetting> startEnvironment(const StartSettings& settings);

} // namespace moq
