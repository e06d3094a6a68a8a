// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>

namespace moq {

// The environment variable of that name, null when it is unset.
using EnvLookup = std::function<const char*(const char* name)>;

// What the user gave Qt to find a display, read before the program or Qt
// changes argv or the environment. Empty means not given.
struct StartSettings {
    std::string platformOption;     // -platform
    std::string platformVariable{}; // QT_QPA_PLATFORM
    std::string displayOption;      // -display
    std::string display;            // DISPLAY
    std::string waylandDisplay;     // WAYLAND_DISPLAY
    bool runtimeDirSet = false;     // XDG_RUNTIME_DIR, where a Wayland socket lives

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

} // namespace moq
