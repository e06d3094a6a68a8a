// SPDX-License-Identifier: MIT
#include "shell/StartFailureLine.h"

#include <algorithm>
#include <optional>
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

// "xcb:arg=1;wayland" names xcb and wayland.
std::vector<std::string> platformNames(std::string_view list) {
    std::vector<std::string> names;
    for (const std::string& entry : split(list, ";")) {
        names.push_back(entry.substr(0, entry.find(':')));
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

} // namespace

std::string startFailureLine(const StartSettings& settings, std::string_view qtFatal) {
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

    if (xcbTried && !x11.empty()) {
        std::string japanese = "画面「" + x11 + "」に接続できません";
        std::string english = "cannot connect to display " + quoted(x11);
        if (waylandTried && !wayland.empty()) {
            japanese += "（Wayland の画面「" + wayland + "」にも）";
            english += " nor to Wayland display " + quoted(wayland);
        }
        return line(japanese, english);
    }
    if (waylandTried && !wayland.empty()) {
        // Qt tries X11 after Wayland unless the user named Wayland alone.
        const std::string x11Missing = xcbTried ? "。DISPLAY も設定されていません" : "";
        const std::string x11MissingEnglish = xcbTried ? ", and DISPLAY is not set" : "";
        if (installed && !anyWayland(*installed)) {
            return line("Wayland の画面「" + wayland +
                            "」を開く Qt の wayland プラグイン（qt6-wayland）がありません" +
                            x11Missing,
                        "no Qt wayland plugin (qt6-wayland) to open Wayland display " +
                            quoted(wayland) + x11MissingEnglish);
        }
        return line("Wayland の画面「" + wayland + "」に接続できません" + x11Missing,
                    "cannot connect to Wayland display " + quoted(wayland) + x11MissingEnglish);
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
    return line("Qt のプラットフォーム「" + named + "」（" + settings.platformNamedBy() +
                    "）を開始できません",
                "Qt platform " + quoted(named) + " named by " + settings.platformNamedBy() +
                    " could not start");
}

} // namespace moq
