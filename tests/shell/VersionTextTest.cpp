// SPDX-License-Identifier: MIT
#include "shell/VersionText.h"

#include <gtest/gtest.h>

namespace {

TEST(VersionText, FiveLinesJoinedByCrLfWithoutATrailingBreak) {
    const std::string text =
        moq::versionText("MOQ-ポムリ-", "1.30", "作者", "https://example.org/");
    EXPECT_EQ(text, "MOQ-ポムリ-　　Version 1.30\r\n"
                    "\r\n"
                    "制作者　作者\r\n"
                    "\r\n"
                    "HomePage  https://example.org/");
}

TEST(VersionText, NamesTheWindowItWasOpenedFrom) {
    const std::string text = moq::versionText("MOQ-ザビロ-", "1.30", "a", "b");
    EXPECT_EQ(text.rfind("MOQ-ザビロ-　　Version 1.30\r\n", 0), 0u);
}

} // namespace
