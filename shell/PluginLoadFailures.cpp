// SPDX-License-Identifier: MIT
#include "shell/PluginLoadFailures.h"

#include <optional>
#include <string_view>

namespace moq {
namespace {

constexpr std::string_view kLibraryLog = "qt.core.library";
constexpr std::string_view kPlatformLog = "qt.qpa.plugin";

// The platform of Qt's verdict `Could not load the Qt platform plugin "xcb"
// in "" even though it was found.`, or of `Could not find the Qt platform
// plugin "xcb" in ""`; `found` tells which.
std::optional<std::string> verdictPlatform(std::string_view text, bool& found) {
    constexpr std::string_view notLoaded = "Could not load the Qt platform plugin \"";
    constexpr std::string_view notFound = "Could not find the Qt platform plugin \"";
    found = text.starts_with(notLoaded);
    if (!found && !text.starts_with(notFound)) {
        return std::nullopt;
    }
    text.remove_prefix(notLoaded.size()); // both leads are as long
    return std::string(text.substr(0, text.find('"')));
}

// The first library a try loads is the plugin's own file.
enum class PluginFile { NotYetTried, Loaded, Failed };

} // namespace

std::vector<PluginLoadFailure> pluginLoadFailures(std::span<const QtReport> reports) {
    std::vector<PluginLoadFailure> failures;
    std::vector<std::size_t> reasons;
    PluginFile pluginFile = PluginFile::NotYetTried;
    for (std::size_t i = 0; i < reports.size(); ++i) {
        const QtReport& report = reports[i];
        if (report.category == kLibraryLog) {
            // "<file>" loaded library, or "<file>" cannot load: <why>.
            const bool failed = report.text.find(" cannot load: ") != std::string::npos;
            if (pluginFile == PluginFile::NotYetTried) {
                pluginFile = failed ? PluginFile::Failed : PluginFile::Loaded;
            }
            if (failed) {
                reasons.push_back(i);
            }
            continue;
        }
        if (report.category != kPlatformLog) {
            continue;
        }
        reasons.push_back(i);
        bool found = false;
        if (const std::optional<std::string> platform = verdictPlatform(report.text, found)) {
            if (found && pluginFile == PluginFile::Failed) {
                failures.push_back({*platform, reasons});
            }
            reasons.clear();
            pluginFile = PluginFile::NotYetTried;
        }
    }
    return failures;
}

} // namespace moq
