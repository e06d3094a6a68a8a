// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace moq {

// The five lines of a window's version box, joined by CR LF.
std::string versionText(std::string_view windowName, std::string_view version,
                        std::string_view author, std::string_view homepage);

} // namespace moq
