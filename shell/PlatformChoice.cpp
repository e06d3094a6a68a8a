// SPDX-License-Identifier: MIT
#include "shell/PlatformChoice.h"

namespace moq {

std::string platformChoice(const StartSettings& settings) {
    if (!settings.platformNamed().empty()) {
        return {};
    }
    // Without XDG_RUNTIME_DIR the Wayland library finds no socket by a
    // relative name and prints a line of its own; Qt would still try it
    // where WAYLAND_DISPLAY is set.
    if (!settings.runtimeDirSet && !settings.waylandDisplay.starts_with('/')) {
        return settings.waylandDisplay.empty() ? "" : "xcb";
    }
    if (settings.x11Display().empty()) {
        return {};
    }
    return "xcb;wayland";
}

} // namespace moq
