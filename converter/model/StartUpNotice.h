// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace moq {

// What the history box shows when the converter opens: five lines, each
// ending in CR LF.
std::string startUpNoticeText();

} // namespace moq
