// SPDX-License-Identifier: MIT
#include "shell/VersionText.h"

namespace moq {

std::string versionText(std::string_view windowName, std::string_view version,
                        std::string_view author, std::string_view homepage) {
    std::string text(windowName);
    text += "　　Version ";
    text += version;
    text += "\r\n\r\n制作者　";
    text += author;
    text += "\r\n\r\nHomePage  ";
    text += homepage;
    return text;
}

} // namespace moq
