// SPDX-License-Identifier: MIT
// What a screen reader says after a conversion: the result, else the
// notice, on one line.
#include "converter/model/ConversionAnnouncement.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct AnnouncementCase {
    const char* name;
    ConversionOutcome outcome;
    const char* announcement;
};

// clang-format off
const AnnouncementCase kCases[] = {
    {"TheResult",                {"昭和51年", true, std::string()},              "昭和51年"},
    {"TheResultNotTheHistory",   {"昭和51年", true, "一行目\r\n二行目"},          "昭和51年"},
    {"AWesternResult",           {"1989", true, std::string()},                  "1989"},
    {"TheNoticeOnOneLine",       {std::nullopt, false, "一行目\r\n二行目\r\n三行目"}, "一行目 二行目 三行目"},
    {"EmptiedBoxesSayNothing",   {std::string(), false, std::string()},          ""},
    {"NothingWrittenNothingSaid", {},                                            ""},
};
// clang-format on

class ConversionAnnouncement : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(ConversionAnnouncement, SaysTheResultOrTheNotice) {
    const AnnouncementCase& c = GetParam();
    EXPECT_EQ(conversionAnnouncement(c.outcome), c.announcement);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ConversionAnnouncement, ::testing::ValuesIn(kCases), rowName);

// The notice of 1946 with the history asked for, its four lines in a row.
TEST(ConversionAnnouncementOfTheNotice, IsItsFourLinesJoinedBySpaces) {
    const ConversionOutcome outcome =
        convertYear(ConversionDirection::WesternToEra, {HistoryCheck::Checked, false, 1946});
    EXPECT_EQ(conversionAnnouncement(outcome),
              "履歴表示できるのは 1947(昭和22)年\uFF5E2000(平成12)年までです。 "
              "年号に変換したい場合は チェックボタンをOFFにして下さい。");
}

} // namespace
} // namespace moq
