// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <span>
#include <string>

namespace moq {

// How to ask whether a display answers; the real ones connect, tests fake them.
struct DisplayProbes {
    std::function<bool(const std::string& x11Display)> x11Opens;
    std::function<bool(const std::string& socketPath)> waylandAccepts;
};

// The environment variable of that name, null when it is unset.
using EnvLookup = std::function<const char*(const char* name)>;

// Qt aborts, dumping core, when none of the platforms it would try finds its
// display. This follows Qt's own choice (-platform, QT_QPA_PLATFORM, a Wayland
// session, -display) and returns the one line to print then; it returns an
// empty string when a display answers or the platform needs none.
std::string missingDisplayMessage(std::span<const char* const> args, const EnvLookup& env,
                                  const DisplayProbes& probes);

} // namespace moq
