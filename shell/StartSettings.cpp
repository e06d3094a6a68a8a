// SPDX-License-Identifier: MIT
#include "shell/StartSettings.h"

#include "shell/PlatformChoice.h"

#include <string_view>

namespace moq {
namespace {

std::string text(const char* value) {
    return value != nullptr ? value : "";
}

} // namespace

StartSettings readStartSettings(std::span<const char* const> args, const EnvLookup& env) {
    StartSettings settings;
    for (std::size_t i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == nullptr) {
            continue;
        }
        std::string_view option(args[i]);
        // Qt reads "--name" as "-name".
        if (option.starts_with("--")) {
            option.remove_prefix(1);
        }
        if (option == "-platform") {
            settings.platformOption = text(args[++i]);
        } else if (option == "-display") {
            settings.displayOption = text(args[++i]);
        }
    }
    settings.platformVariable = text(env("QT_QPA_PLATFORM"));
    settings.display = text(env("DISPLAY"));
    settings.waylandDisplay = text(env("WAYLAND_DISPLAY"));
    settings.runtimeDirSet = !text(env("XDG_RUNTIME_DIR")).empty();
    settings.noMitShmGiven = !text(env("QT_XCB_NO_MITSHM")).empty();
    settings.accessibilityAlwaysOnGiven = !text(env("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")).empty();
    settings.noAtBridgeSet = env("NO_AT_BRIDGE") != nullptr;
    return settings;
}

std::vector<EnvironmentSetting> startEnvironment(const StartSettings& settings) {
    std::vector<EnvironmentSetting> environment;
    if (std::string platforms = platformChoice(settings); !platforms.empty()) {
        environment.push_back({"QT_QPA_PLATFORM", std::move(platforms)});
    }
    // For windows this small, X shared memory saves nothing and costs a
    // round trip to the server before every repaint of the clock.
    if (!settings.noMitShmGiven) {
        environment.push_back({"QT_XCB_NO_MITSHM", "1"});
    }
    // Qt asks once, when it finds the accessibility bus, whether a screen
    // reader runs, and never hears of one started later: the bridge stays on
    // while there is a bus, so a reader started after the program can read it.
    if (!settings.accessibilityAlwaysOnGiven) {
        environment.push_back({"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"});
    }
    // A gtk3 platform theme would load GTK's accessibility bridge, which puts
    // a second, empty MOQ on the accessibility bus: the program has no GTK
    // windows.
    if (!settings.noAtBridgeSet) {
        environment.push_back({"NO_AT_BRIDGE", "1"});
    }
    return environment;
}

} // namespace moq
