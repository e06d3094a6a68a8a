// SPDX-License-Identifier: MIT
// What a screen reader says after a conversion: the result with the history
// after it, else the notice, else the result box by name; on one line.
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
    ResultBox box; // before the command
    const char* announcement;
};

const ResultBox kEmptyEraBox{"年号", ""};
const ResultBox kEmptyWesternBox{"西暦", ""};

// clang-format off
const AnnouncementCase kCases[] = {
    {"TheResult",                {"昭和51年", true, std::string()},              kEmptyEraBox, "昭和51年"},
    {"TheResultThenTheHistoryLines", {"昭和51年", true, "一行目\r\n二行目"},     kEmptyEraBox, "昭和51年 一行目 二行目"},
    {"EmptyLinesOfTheHistoryLeftOut", {"1976", true, "一\r\n\r\n二\r\n"},        kEmptyWesternBox, "1976 一 二"},
    {"AWesternResult",           {"1989", true, std::string()},                  kEmptyWesternBox, "1989"},
    {"TheNoticeOnOneLine",       {std::nullopt, false, "一行目\r\n二行目\r\n三行目"}, kEmptyEraBox, "一行目 二行目 三行目"},
    {"TheNoticeNotTheResultKept", {std::nullopt, false, "一行目\r\n二行目"},      {"年号", "昭和21年"}, "一行目 二行目"},
    {"AnEmptiedEraBox",          {std::string(), false, std::string()},          {"年号", "昭和51年"}, "年号 空白"},
    {"AnEmptiedWesternBox",      {std::string(), false, std::string()},          {"西暦", "1976"}, "西暦 空白"},
    {"NothingWrittenToAnEmptyBox", {},                                           kEmptyWesternBox, "西暦 空白"},
    {"NothingWrittenSaysTheYearKeptAsAResult", {},                               {"年号", "昭和51年"}, "昭和51年"},
};
// clang-format on

class ConversionAnnouncement : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(ConversionAnnouncement, SaysTheResultTheNoticeOrTheBox) {
    const AnnouncementCase& c = GetParam();
    EXPECT_EQ(conversionAnnouncement(c.outcome, c.box), c.announcement);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ConversionAnnouncement, ::testing::ValuesIn(kCases), rowName);

// The conversions themselves, as the commands decide them, with the texts
// of the design.
struct ConversionCase {
    const char* name;
    ConversionDirection direction;
    ConversionRequest request;
    ResultBox box;
    const char* announcement;
};

// clang-format off
const ConversionCase kConversions[] = {
    {"HistoryOf1976AfterItsEraYear", ConversionDirection::WesternToEra, {HistoryCheck::Checked, false, 1976}, kEmptyEraBox,
     "昭和51年 この年に生まれたあなたは 平成元年　小学校卒業 平成 4年　中学校卒業 "
     "平成 7年　高校卒業 平成11年　大学卒業 早生まれの方は前年をご覧下さい。 6・3・3・4で計算しています。"},
    {"HistoryOf1947AfterItsWesternYear", ConversionDirection::EraToWestern, {HistoryCheck::Checked, false, 1947}, kEmptyWesternBox,
     "1947 この年に生まれたあなたは 昭和35年　小学校卒業 昭和38年　中学校卒業 "
     "昭和41年　高校卒業 昭和45年　大学卒業 早生まれの方は前年をご覧下さい。 6・3・3・4で計算しています。"},
    {"TheNoticeOf1946", ConversionDirection::WesternToEra, {HistoryCheck::Checked, false, 1946}, kEmptyEraBox,
     "履歴表示できるのは 1947(昭和22)年\uFF5E2000(平成12)年までです。 "
     "年号に変換したい場合は チェックボタンをOFFにして下さい。"},
    {"AnEmptiedWesternBoxEmptiesTheEraBox", ConversionDirection::WesternToEra, {HistoryCheck::Checked, true, 1976}, {"年号", "昭和51年"},
     "年号 空白"},
    {"AnEmptiedEraBoxEmptiesTheWesternBox", ConversionDirection::EraToWestern, {HistoryCheck::Unchecked, true, 1976}, {"西暦", "1976"},
     "西暦 空白"},
    {"NothingChosen", ConversionDirection::WesternToEra, {HistoryCheck::Unchecked, true, std::nullopt}, kEmptyEraBox,
     "年号 空白"},
    {"TheBlankEraItemPlain", ConversionDirection::EraToWestern, {HistoryCheck::Unchecked, false, 0}, kEmptyWesternBox,
     "西暦 空白"},
};
// clang-format on

class ConversionHeard : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionHeard, AsTheCommandDecided) {
    const ConversionCase& c = GetParam();
    EXPECT_EQ(conversionAnnouncement(convertYear(c.direction, c.request), c.box), c.announcement);
}

INSTANTIATE_TEST_SUITE_P(Commands, ConversionHeard, ::testing::ValuesIn(kConversions), rowName);

TEST(SpokenText, AnEmptyTextIsBlankAnyOtherAsItStands) {
    EXPECT_EQ(spokenText(""), "空白");
    EXPECT_EQ(spokenText("平成元年"), "平成元年");
}

} // namespace
} // namespace moq
