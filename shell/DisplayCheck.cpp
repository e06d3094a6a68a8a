// SPDX-License-Identifier: MIT
#include "shell/DisplayCheck.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <vector>

namespace moq {
namespace {

bool isSet(const char* value) {
    return value != nullptr;
}

bool hasText(const char* value) {
    return value != nullptr && *value != '\0';
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            parts.emplace_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Qt reads "--name" as "-name".
std::string_view optionName(const char* arg) {
    std::string_view name(arg);
    return name.starts_with("--") ? name.substr(1) : name;
}

// Options QGuiApplication takes, with their value, before the platform
// plugin sees the rest.
bool takesValueBeforePlugin(std::string_view option, bool xcbIsDefault) {
    constexpr std::string_view always[] = {"-platformpluginpath", "-platformtheme",
                                           "-qwindowgeometry", "-qwindowtitle", "-qwindowicon"};
    constexpr std::string_view x11Aliases[] = {"-geometry", "-title", "-icon"};
    return std::ranges::find(always, option) != std::end(always) ||
           (xcbIsDefault && std::ranges::find(x11Aliases, option) != std::end(x11Aliases));
}

struct QtChoice {
    std::string platforms;
    bool chosenByUser = false;
    std::optional<std::string> x11Display;
};

QtChoice readQtChoice(std::span<const char* const> args, const EnvLookup& env) {
    QtChoice choice;
    // Qt puts Wayland before its default xcb when the session looks like one.
    const char* sessionType = env("XDG_SESSION_TYPE");
    const bool wayland = isSet(env("WAYLAND_DISPLAY")) ||
                         (sessionType != nullptr && std::string_view(sessionType) == "wayland");
    choice.platforms = wayland ? "wayland;xcb" : "xcb";
    if (const char* platform = env("QT_QPA_PLATFORM"); hasText(platform)) {
        choice.platforms = platform;
        choice.chosenByUser = true;
    }

    std::vector<const char*> forPlugin;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == nullptr || args[i][0] != '-') {
            forPlugin.push_back(args[i]);
            continue;
        }
        const std::string_view option = optionName(args[i]);
        if (option == "-platform") {
            if (++i < args.size()) {
                choice.platforms = args[i];
                choice.chosenByUser = true;
            }
        } else if (takesValueBeforePlugin(option, choice.platforms.starts_with("xcb"))) {
            ++i;
        } else {
            forPlugin.push_back(args[i]);
        }
    }
    // What the xcb plugin reads of the arguments left to it.
    for (std::size_t i = 0; i + 1 < forPlugin.size(); ++i) {
        if (forPlugin[i] != nullptr && optionName(forPlugin[i]) == "-display") {
            choice.x11Display = forPlugin[++i] != nullptr ? forPlugin[i] : "";
        }
    }
    return choice;
}

// Why one platform found no display: nothing named one, or the one named
// does not answer.
struct Failure {
    const char* unsetVariable = nullptr;
    std::string unreachable;
};

std::optional<Failure> tryX11(const QtChoice& choice, const EnvLookup& env,
                              const DisplayProbes& probes) {
    // An empty -display leaves the choice to DISPLAY, as in Xlib and xcb.
    std::string display = choice.x11Display.value_or("");
    if (display.empty() && hasText(env("DISPLAY"))) {
        display = env("DISPLAY");
    }
    if (display.empty()) {
        return Failure{"DISPLAY", {}};
    }
    if (probes.x11Opens(display)) {
        return std::nullopt;
    }
    return Failure{nullptr, display};
}

std::optional<Failure> tryWayland(const EnvLookup& env, const DisplayProbes& probes) {
    // A compositor that starts a client hands it a connected socket.
    if (hasText(env("WAYLAND_SOCKET"))) {
        return std::nullopt;
    }
    // The Wayland client library's own defaults.
    const char* named = env("WAYLAND_DISPLAY");
    const std::string display = hasText(named) ? named : "wayland-0";
    std::string path = display;
    if (!display.starts_with('/')) {
        const char* runtimeDir = env("XDG_RUNTIME_DIR");
        path = hasText(runtimeDir) ? std::string(runtimeDir) + "/" + display : std::string();
    }
    if (!path.empty() && probes.waylandAccepts(path)) {
        return std::nullopt;
    }
    if (!hasText(named)) {
        return Failure{"WAYLAND_DISPLAY", {}};
    }
    return Failure{nullptr, display};
}

std::string messageFor(const std::vector<Failure>& failures, bool chosenByUser) {
    for (const Failure& failure : failures) {
        if (failure.unsetVariable == nullptr) {
            return "moq: 画面「" + failure.unreachable +
                   "」に接続できません / moq: cannot connect to display \"" + failure.unreachable +
                   "\"\n";
        }
    }
    bool display = !chosenByUser;
    bool waylandDisplay = !chosenByUser;
    for (const Failure& failure : failures) {
        const std::string_view variable = failure.unsetVariable;
        display = display || variable == "DISPLAY";
        waylandDisplay = waylandDisplay || variable == "WAYLAND_DISPLAY";
    }
    if (display && waylandDisplay) {
        return "moq: 表示する画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません） / "
               "moq: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n";
    }
    const std::string variable = display ? "DISPLAY" : "WAYLAND_DISPLAY";
    return "moq: 表示する画面がありません（" + variable +
           " が設定されていません） / moq: no display to open: " + variable + " is not set\n";
}

} // namespace

std::string missingDisplayMessage(std::span<const char* const> args, const EnvLookup& env,
                                  const DisplayProbes& probes) {
    const QtChoice choice = readQtChoice(args, env);
    std::vector<Failure> failures;
    for (const std::string& entry : split(choice.platforms, ';')) {
        const std::vector<std::string> nameAndArguments = split(entry, ':');
        if (nameAndArguments.empty()) {
            continue;
        }
        const std::string name = lowered(nameAndArguments.front());
        std::optional<Failure> failure;
        if (name == "xcb") {
            failure = tryX11(choice, env, probes);
        } else if (name.starts_with("wayland")) {
            failure = tryWayland(env, probes);
        } else {
            // offscreen, minimal, vnc, eglfs...: no display of ours to check.
            return {};
        }
        if (!failure) {
            return {};
        }
        failures.push_back(*failure);
    }
    return failures.empty() ? std::string() : messageFor(failures, choice.chosenByUser);
}

} // namespace moq
