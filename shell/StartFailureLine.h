// SPDX-License-Identifier: MIT
#pragma once

#include "shell/StartSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace moq {

// The one line, Japanese and English, that says what the environment or
// Qt's own options lack when Qt found no platform to start on. `qtFatal` is
// Qt's fatal message, whose list of available platform plugins tells which
// are installed; `cannotLoad` the platforms whose plugin Qt found but could
// not load.
std::string startFailureLine(const StartSettings& settings, std::string_view qtFatal,
                             const std::vector<std::string>& cannotLoad = {});

} // namespace moq
