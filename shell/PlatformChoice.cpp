// SPDX-License-Identifier: MIT
#include "shell/PlatformChoice.h"

namespace moq {

std::string platformChoice(const StartSettings& settings) {
    if (!settings.platformNamed().empty() || settings.x11Display().empty()) {
        return {};
    }
    // With no Wayland socket in reach the fallback could only fail, and the
    // Wayland library would add a line of its own to the terminal.
    if (settings.waylandDisplay.empty() && !settings.runtimeDirSet) {
        return {};
    }
    return "xcb;wayland";
}

} // namespace moq
