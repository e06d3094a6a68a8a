// SPDX-License-Identifier: MIT
#include "shell/StartFailureLine.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace moq {
namespace {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0) {
            parts.emplace_back(text.substr(0, end));
        }
        text.remove_prefix(std::min(end + separator.size(), text.size()));
    }
    return parts;
}

// "XCB:arg=1;wayland" names xcb and wayland: Qt lowercases the names.
std::vector<std::string> platformNames(std::string_view list) {
    std::vector<std::string> names;
    for (const std::string& entry : split(list, ";")) {
        std::string name = entry.substr(0, entry.find(':'));
        std::ranges::transform(name, name.begin(), [](unsigned char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        });
        names.push_back(std::move(name));
    }
    return names;
}

// Qt ends its fatal message with "Available platform plugins are: a, b, c."
std::optional<std::vector<std::string>> installedPlatforms(std::string_view qtFatal) {
    constexpr std::string_view lead = "Available platform plugins are: ";
    const std::size_t at = qtFatal.find(lead);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view list = qtFatal.substr(at + lead.size());
    list = list.substr(0, std::min(list.find_first_of(".\n"), list.size()));
    return split(list, ", ");
}

bool contains(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

bool anyWayland(const std::vector<std::string>& names) {
    return std::ranges::any_of(names,
                               [](const std::string& name) { return name.starts_with("wayland"); });
}

std::string line(const std::string& japanese, const std::string& english) {
    return "moq: " + japanese + " / moq: " + english + "\n";
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

struct Words {
    std::string japanese, english;
};

// The words for a plugin Qt found but could not load, which opens `what`.
Words cannotLoadWords(const std::string& platform, const Words& what) {
    return {what.japanese + "を開く Qt の " + platform +
                " プラグインはインストールされていますが、読み込めません",
            "Qt's " + platform + " plugin to open " + what.english +
                " is installed but cannot load"};
}

// Why the Wayland display could not be opened; `afterX11` for the words that
// follow those for the X display.
Words waylandFailure(const std::string& display, bool pluginMissing, bool runtimeDirMissing,
                     bool afterX11) {
    const std::string also = afterX11 ? "も" : "が";
    Words words;
    if (pluginMissing) {
        words = {"を開く Qt の wayland プラグイン（qt6-wayland）" + also + "ありません",
                 "no Qt wayland plugin (qt6-wayland) to open Wayland display " + quoted(display)};
    } else if (runtimeDirMissing) {
        words = {"を探す XDG_RUNTIME_DIR " + also + "設定されていません",
                 "no XDG_RUNTIME_DIR set to find Wayland display " + quoted(display) + " in"};
    } else {
        words = {afterX11 ? "にも" : "に接続できません",
                 (afterX11 ? "to Wayland display " : "cannot connect to Wayland display ") +
                     quoted(display)};
    }
    words.japanese = "Wayland の画面「" + display + "」" + words.japanese;
    if (afterX11) {
        words.japanese = "（" + words.japanese + "）";
        words.english = (pluginMissing || runtimeDirMissing ? ", and " : " nor ") + words.english;
    }
    return words;
}

} // namespace

std::string startFailureLine(const StartSettings& settings, std::string_view qtFatal,
                             const std::vector<std::string>& cannotLoad) {
    const std::optional<std::vector<std::string>> installed = installedPlatforms(qtFatal);
    const std::string& named = settings.platformNamed();
    std::vector<std::string> tried = platformNames(named);
    if (!named.empty() && installed) {
        std::erase_if(tried, [&](const std::string& name) { return !contains(*installed, name); });
        if (tried.empty()) {
            return line("Qt のプラットフォーム「" + named + "」（" + settings.platformNamedBy() +
                            "）はインストールされていません",
                        "Qt platform " + quoted(named) + " named by " + settings.platformNamedBy() +
                            " is not installed");
        }
    }
    const bool xcbTried = named.empty() || contains(tried, "xcb");
    const bool waylandTried = named.empty() || anyWayland(tried);
    const std::string& x11 = settings.x11Display();
    const std::string& wayland = settings.waylandDisplay;
    const bool pluginMissing = installed && !anyWayland(*installed);
    // The Wayland library finds a socket named by a relative name only there.
    const bool runtimeDirMissing = !settings.runtimeDirSet && !wayland.starts_with('/');

    // A plugin Qt found but could not load is what failed, not its display.
    const bool xcbCannotLoad = contains(cannotLoad, "xcb");
    const auto waylandCannotLoad = std::ranges::find_if(
        cannotLoad, [](const std::string& name) { return name.starts_with("wayland"); });
    const auto waylandWords = [&] {
        return waylandCannotLoad != cannotLoad.end()
                   ? cannotLoadWords(*waylandCannotLoad, {"Wayland の画面「" + wayland + "」",
                                                          "Wayland display " + quoted(wayland)})
                   : waylandFailure(wayland, pluginMissing, runtimeDirMissing, false);
    };

    if (xcbTried && !x11.empty()) {
        Words words =
            xcbCannotLoad
                ? cannotLoadWords("xcb", {"画面「" + x11 + "」", "display " + quoted(x11)})
                : Words{"画面「" + x11 + "」に接続できません",
                        "cannot connect to display " + quoted(x11)};
        if (waylandTried && !wayland.empty()) {
            // Words of their own after a plugin that could not load.
            const bool apart = xcbCannotLoad || waylandCannotLoad != cannotLoad.end();
            const Words also =
                apart ? waylandWords()
                      : waylandFailure(wayland, pluginMissing, runtimeDirMissing, true);
            words.japanese += (apart ? "。" : "") + also.japanese;
            words.english += (apart ? "; " : "") + also.english;
        }
        return line(words.japanese, words.english);
    }
    if (waylandTried && !wayland.empty()) {
        // Qt tries X11 after Wayland unless the user named Wayland alone.
        const Words words = waylandWords();
        return line(words.japanese + (xcbTried ? "。DISPLAY も設定されていません" : ""),
                    words.english + (xcbTried ? ", and DISPLAY is not set" : ""));
    }
    if (xcbTried && waylandTried) {
        return line("表示する画面がありません（DISPLAY も WAYLAND_DISPLAY も設定されていません）",
                    "no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    if (xcbTried || waylandTried) {
        const std::string variable = xcbTried ? "DISPLAY" : "WAYLAND_DISPLAY";
        return line("表示する画面がありません（" + variable + " が設定されていません）",
                    "no display to open: " + variable + " is not set");
    }
    if (std::ranges::any_of(tried,
                            [&](const std::string& name) { return contains(cannotLoad, name); })) {
        return line("Qt のプラットフォーム「" + named + "」（" + settings.platformNamedBy() +
                        "）のプラグインはインストールされていますが、読み込めません",
                    "Qt platform " + quoted(named) + " named by " + settings.platformNamedBy() +
                        " is installed but its plugin cannot load");
    }
    return line("Qt のプラットフォーム「" + named + "」（" + settings.platformNamedBy() +
                    "）を開始できません",
                "Qt platform " + quoted(named) + " named by " + settings.platformNamedBy() +
                    " could not start");
}

} // namespace moq
