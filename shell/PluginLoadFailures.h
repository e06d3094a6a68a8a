// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace moq {

// One message Qt reported while it looked for a platform.
struct QtReport {
    std::string category;
    std::string text;
};

// A platform plugin Qt found but could not load (a library it needs is
// broken or missing, or no memory is left to map it), as opposed to one that
// loaded and then could not start: the platform's name and the reports that
// give Qt's own reason, in order.
struct PluginLoadFailure {
    std::string platform;
    std::vector<std::size_t> reasons; // indices into the reports
};

// Read from Qt's reports: its library log (qt.core.library), where each
// try's first entry is the plugin's own file, and its verdict on each
// platform tried (qt.qpa.plugin), which ends the try.
std::vector<PluginLoadFailure> pluginLoadFailures(std::span<const QtReport> reports);

} // namespace moq
