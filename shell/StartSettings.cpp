// SPDX-License-Identifier: MIT
#include "shell/StartSettings.h"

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
    return settings;
}

} // namespace moq
