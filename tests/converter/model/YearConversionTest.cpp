// SPDX-License-Identifier: MIT
// What each conversion command decides to write, from the check box, its
// year box and its list's selection.
#include "converter/model/YearConversion.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

using Direction = ConversionDirection;
using Check = HistoryCheck;

// What the history box gets: nothing, "", a history, or the notice.
enum class Text1 { Untouched, Emptied, History, Notice };

// A request and everything that must come out of it. ConversionAnnouncementTest.cpp has a
// different struct of this name. Both sit in unnamed namespaces, which keeps them apart.
struct ConversionCase {
    const char* name;
    Direction direction;
    Check check;
    bool boxEmpty;
    // No value means that no row is selected, while 0 is the blank era item. With the box checked
    // the first leaves everything untouched and the second gives the notice.
    std::optional<int> selectedYear;
    std::optional<const char*> result; // the result box's new text; none: untouched
    // True only when a year is written. Emptying the result box is a write too, but not in red.
    bool red;
    Text1 text1;
    // The history's first school line, or the notice's third line.
    const char* text1Line;
};

// Counts lines from 0 and returns an empty string when the text has fewer than n breaks. An empty
// return can therefore also mean an empty line.
std::string lineOf(const std::string& text, std::size_t n) {
    std::size_t start = 0;
    for (std::size_t k = 0; k < n; ++k) {
        // Each round moves start behind one more break. For \"a\\r\\nbc\" and n = 1 the break is
        // found at 1 and start becomes 3.
        start = text.find("\r\n", start);
        if (start == std::string::npos) {
            return {};
        }
        start += 2;
    }
    // On the last line find returns npos, and npos - start is still larger than what is left, so
    // substr cuts at the end of the text and returns \"bc\" in that example.
    return text.substr(start, text.find("\r\n", start) - start);
}

constexpr Direction kW2E = Direction::WesternToEra;
constexpr Direction kE2W = Direction::EraToWestern;
// One name for both optional columns, as nullopt converts to an empty optional of either type.
constexpr auto kNone = std::nullopt;

// clang-format off
const ConversionCase kCases[] = {
    // name                          direction check          empty  year   result       red    Text1              line
    {"W2EPlain1989",                 kW2E, Check::Unchecked, false, 1989,  "平成元年",   true,  Text1::Emptied,   ""},
    {"W2EPlain1990NoSpace",          kW2E, Check::Unchecked, false, 1990,  "平成2年",    true,  Text1::Emptied,   ""},
    {"W2EPlain1988",                 kW2E, Check::Unchecked, false, 1988,  "昭和63年",   true,  Text1::Emptied,   ""},
    {"W2EPlain1926",                 kW2E, Check::Unchecked, false, 1926,  "昭和元年",   true,  Text1::Emptied,   ""},
    {"W2EPlain2020",                 kW2E, Check::Unchecked, false, 2020,  "平成32年",   true,  Text1::Emptied,   ""},
    {"W2EHistory1947",               kW2E, Check::Checked,   false, 1947,  "昭和22年",   true,  Text1::History,   "昭和35年　小学校卒業"},
    {"W2EHistory1976FixedRows",      kW2E, Check::Checked,   false, 1976,  "昭和51年",   true,  Text1::History,   "平成元年　小学校卒業"},
    {"W2ENotice1946LeavesResult",    kW2E, Check::Checked,   false, 1946,  kNone,        false, Text1::Notice,    "年号に変換したい場合は"},
    {"W2EEmptyBoxPlain",             kW2E, Check::Unchecked, true,  1976,  "",           false, Text1::Emptied,   ""},
    {"W2EEmptyBoxHistory",           kW2E, Check::Checked,   true,  1976,  "",           false, Text1::Emptied,   ""},
    {"W2EEmptyBoxNoSelection",       kW2E, Check::Checked,   true,  kNone, "",           false, Text1::Emptied,   ""},
    {"W2ENoSelectionPlain",          kW2E, Check::Unchecked, false, kNone, kNone,        false, Text1::Untouched, ""},
    {"W2ENoSelectionHistory",        kW2E, Check::Checked,   false, kNone, kNone,        false, Text1::Untouched, ""},
    {"W2EGreyChangesNothing",        kW2E, Check::Grey,      false, 1976,  kNone,        false, Text1::Untouched, ""},
    {"W2EGreyEmptyBoxToo",           kW2E, Check::Grey,      true,  1976,  kNone,        false, Text1::Untouched, ""},
    {"E2WPlain1989",                 kE2W, Check::Unchecked, false, 1989,  "1989",       true,  Text1::Emptied,   ""},
    {"E2WPlain1926",                 kE2W, Check::Unchecked, false, 1926,  "1926",       true,  Text1::Emptied,   ""},
    {"E2WPlain2020",                 kE2W, Check::Unchecked, false, 2020,  "2020",       true,  Text1::Emptied,   ""},
    {"E2WPlainBlankItem",            kE2W, Check::Unchecked, false, 0,     kNone,        false, Text1::Untouched, ""},
    {"E2WHistory1947",               kE2W, Check::Checked,   false, 1947,  "1947",       true,  Text1::History,   "昭和35年　小学校卒業"},
    {"E2WHistory1989FixedRows",      kE2W, Check::Checked,   false, 1989,  "1989",       true,  Text1::History,   "平成14年　小学校卒業"},
    {"E2WHistory2001NotTheNotice",   kE2W, Check::Checked,   false, 2001,  "2001",       true,  Text1::History,   "平成26年　小学校卒業"},
    {"E2WNotice1946LeavesResult",    kE2W, Check::Checked,   false, 1946,  kNone,        false, Text1::Notice,    "西暦に変換したい場合は"},
    {"E2WNoticeForTheBlankItem",     kE2W, Check::Checked,   false, 0,     kNone,        false, Text1::Notice,    "西暦に変換したい場合は"},
    {"E2WEmptyBoxPlain",             kE2W, Check::Unchecked, true,  1989,  "",           false, Text1::Emptied,   ""},
    {"E2WEmptyBoxHistory",           kE2W, Check::Checked,   true,  1989,  "",           false, Text1::Emptied,   ""},
    {"E2WNoSelectionPlain",          kE2W, Check::Unchecked, false, kNone, kNone,        false, Text1::Untouched, ""},
    {"E2WNoSelectionHistory",        kE2W, Check::Checked,   false, kNone, kNone,        false, Text1::Untouched, ""},
    {"E2WGreyChangesNothing",        kE2W, Check::Grey,      false, 1989,  kNone,        false, Text1::Untouched, ""},
};
// clang-format on

class YearConversion : public ::testing::TestWithParam<ConversionCase> {};

// The rows fix an order of precedence. A grey check box stops everything, even with an empty year
// box. Next an empty box empties result and history, with or without a selection. Only then does a
// missing selection leave all untouched, and last the year and the check box decide between
// result, history and notice.
TEST_P(YearConversion, WritesWhatTheCommandDecides) {
    const ConversionCase& c = GetParam();
    const ConversionOutcome outcome =
        convertYear(c.direction, ConversionRequest{c.check, c.boxEmpty, c.selectedYear});

    // Tells an untouched box from an emptied one: nullopt against \"\". It has to be an ASSERT,
    // since the next step dereferences the outcome whenever the row expects a text.
    ASSERT_EQ(outcome.resultText.has_value(), c.result.has_value());
    if (c.result) {
        EXPECT_EQ(*outcome.resultText, *c.result);
    }
    // Checked for untouched results as well, where the flag has to be false.
    EXPECT_EQ(outcome.resultInRed, c.red);
    // Untouched and Emptied are kept apart here, because the first leaves an old history standing
    // while the second removes it.
    switch (c.text1) {
    case Text1::Untouched:
        EXPECT_FALSE(outcome.text1.has_value());
        break;
    case Text1::Emptied:
        // Leaves the test when there is no text, so the dereference below is not reached with an
        // empty optional. The other two branches do the same.
        ASSERT_TRUE(outcome.text1.has_value());
        EXPECT_EQ(*outcome.text1, "");
        break;
    case Text1::History:
        ASSERT_TRUE(outcome.text1.has_value());
        EXPECT_EQ(lineOf(*outcome.text1, 0), "この年に生まれたあなたは");
        EXPECT_EQ(lineOf(*outcome.text1, 1), c.text1Line);
        break;
    case Text1::Notice:
        ASSERT_TRUE(outcome.text1.has_value());
        // The third line, index 2, is the one that differs between the directions, so it shows
        // that the notice belongs to the command that was pressed.
        EXPECT_EQ(lineOf(*outcome.text1, 2), c.text1Line);
        break;
    }
}

// Both directions share this one table, and the prefixes W2E and E2W keep the row names unique, as
// googletest requires.
INSTANTIATE_TEST_SUITE_P(Commands, YearConversion, ::testing::ValuesIn(kCases), rowName);

} // namespace
} // namespace moq
