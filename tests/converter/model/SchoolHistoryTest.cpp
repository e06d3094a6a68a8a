// SPDX-License-Identifier: MIT
#include "converter/model/SchoolHistory.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>
#include <vector>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Keeps empty lines, so \"a\\r\\n\\r\\nb\" gives \"a\", \"\" and \"b\". A text without a break
// gives one line, and so does an empty text.
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Moves past both characters of the break. Two breaks in a row make end equal start, which
    // yields the empty line.
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    // The rest after the last break. If the text ends with a break, start equals its length, which
    // substr accepts and answers with an empty string.
    lines.push_back(text.substr(start));
    return lines;
}

// splitCrLf returns at least one line, so the subtraction cannot wrap around below zero.
std::size_t countCrLf(const std::string& text) {
    return splitCrLf(text).size() - 1;
}

struct HistoryCase {
    const char* name;
    int birthYear;
    std::array<const char*, 4> schoolLines;
};

class SchoolLines : public ::testing::TestWithParam<HistoryCase> {};

// The graduation years are the birth year plus 13, 16, 19 and 23. For 1947 that is 1960, 1963,
// 1966 and 1970, or 昭和35, 38, 41 and 45. The rows sit where one of the four passes from 昭和 to 平成.
TEST_P(SchoolLines, NameTheGraduationYearsBetweenTheFixedLines) {
    const std::vector<std::string> lines = splitCrLf(SchoolHistoryText(GetParam().birthYear));
    // Must stop the test on failure, because the lines below index up to 7 without a check.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "この年に生まれたあなたは");
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(lines[k + 1], GetParam().schoolLines[k]) << "school line " << k + 1;
    }
    // The empty line separates the schools from the closing remarks and counts as one of the
    // eight.
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "早生まれの方は前年をご覧下さい。");
    EXPECT_EQ(lines[7], "6・3・3・4で計算しています。");
}

// Fixed years use the list form ("平成 4年"), every other year the result
// form ("平成2年").
INSTANTIATE_TEST_SUITE_P(
    RangeBoundaries, SchoolLines,
    ::testing::Values(HistoryCase{"First1947",
                                  1947,
                                  {"昭和35年　小学校卒業", "昭和38年　中学校卒業",
                                   "昭和41年　高校卒業", "昭和45年　大学卒業"}},
                      HistoryCase{"AllShowaUpTo1965",
                                  1965,
                                  {"昭和53年　小学校卒業", "昭和56年　中学校卒業",
                                   "昭和59年　高校卒業", "昭和63年　大学卒業"}},
                      HistoryCase{"Fixed1966",
                                  1966,
                                  {"昭和54年　小学校卒業", "昭和57年　中学校卒業",
                                   "昭和60年　高校卒業", "平成元年　大学卒業"}},
                      HistoryCase{"UniversityHeiseiFrom1967",
                                  1967,
                                  {"昭和55年　小学校卒業", "昭和58年　中学校卒業",
                                   "昭和61年　高校卒業", "平成2年　大学卒業"}},
                      HistoryCase{"UniversityHeiseiUpTo1969",
                                  1969,
                                  {"昭和57年　小学校卒業", "昭和60年　中学校卒業",
                                   "昭和63年　高校卒業", "平成4年　大学卒業"}},
                      HistoryCase{"Fixed1970",
                                  1970,
                                  {"昭和58年　小学校卒業", "昭和61年　中学校卒業",
                                   "平成元年　高校卒業", "平成 5年　大学卒業"}},
                      HistoryCase{"HighSchoolHeiseiFrom1971",
                                  1971,
                                  {"昭和59年　小学校卒業", "昭和62年　中学校卒業",
                                   "平成2年　高校卒業", "平成6年　大学卒業"}},
                      HistoryCase{"HighSchoolHeiseiUpTo1972",
                                  1972,
                                  {"昭和60年　小学校卒業", "昭和63年　中学校卒業",
                                   "平成3年　高校卒業", "平成7年　大学卒業"}},
                      HistoryCase{"Fixed1973",
                                  1973,
                                  {"昭和61年　小学校卒業", "平成元年　中学校卒業",
                                   "平成 4年　高校卒業", "平成 8年　大学卒業"}},
                      HistoryCase{"JuniorHighHeiseiFrom1974",
                                  1974,
                                  {"昭和62年　小学校卒業", "平成2年　中学校卒業",
                                   "平成5年　高校卒業", "平成9年　大学卒業"}},
                      HistoryCase{"JuniorHighHeiseiUpTo1975",
                                  1975,
                                  {"昭和63年　小学校卒業", "平成3年　中学校卒業",
                                   "平成6年　高校卒業", "平成10年　大学卒業"}},
                      HistoryCase{"Fixed1976",
                                  1976,
                                  {"平成元年　小学校卒業", "平成 4年　中学校卒業",
                                   "平成 7年　高校卒業", "平成11年　大学卒業"}},
                      HistoryCase{"AllHeiseiFrom1977",
                                  1977,
                                  {"平成2年　小学校卒業", "平成5年　中学校卒業",
                                   "平成8年　高校卒業", "平成12年　大学卒業"}},
                      HistoryCase{"ShowaBirthUpTo1988",
                                  1988,
                                  {"平成13年　小学校卒業", "平成16年　中学校卒業",
                                   "平成19年　高校卒業", "平成23年　大学卒業"}},
                      HistoryCase{"Fixed1989",
                                  1989,
                                  {"平成14年　小学校卒業", "平成17年　中学校卒業",
                                   "平成20年　高校卒業", "平成24年　大学卒業"}},
                      HistoryCase{"HeiseiBirthFrom1990",
                                  1990,
                                  {"平成15年　小学校卒業", "平成18年　中学校卒業",
                                   "平成21年　高校卒業", "平成25年　大学卒業"}},
                      HistoryCase{"PastTheNoticeFrom2001",
                                  2001,
                                  {"平成26年　小学校卒業", "平成29年　中学校卒業",
                                   "平成32年　高校卒業", "平成36年　大学卒業"}},
                      HistoryCase{"LastListYear2020",
                                  2020,
                                  {"平成45年　小学校卒業", "平成48年　中学校卒業",
                                   "平成51年　高校卒業", "平成55年　大学卒業"}}),
    rowName);

// Compares the raw text including \\r\\n, which the split lines above cannot show. The empty line
// makes two breaks follow each other.
TEST(SchoolHistory, IsEightLinesWithSevenLineBreaksTwoInARow) {
    const std::string text = SchoolHistoryText(1976);
    EXPECT_EQ(text, "この年に生まれたあなたは\r\n"
                    "平成元年　小学校卒業\r\n"
                    "平成 4年　中学校卒業\r\n"
                    "平成 7年　高校卒業\r\n"
                    "平成11年　大学卒業\r\n"
                    "\r\n"
                    "早生まれの方は前年をご覧下さい。\r\n"
                    "6・3・3・4で計算しています。");
    // The first and last year of the lists have the same shape, so the number of breaks does not
    // depend on the year or on the fixed rows.
    EXPECT_EQ(countCrLf(SchoolHistoryText(1947)), 7u);
    EXPECT_EQ(countCrLf(SchoolHistoryText(2020)), 7u);
}

// Pins both sides of the lower limit. Asked for a year before it, SchoolHistoryText returns an
// empty text, so a caller that needs the notice has to ask hasSchoolHistory first.
TEST(SchoolHistory, StartsWithBirthYear1947) {
    EXPECT_FALSE(hasSchoolHistory(0)); // the blank era item
    EXPECT_FALSE(hasSchoolHistory(1946));
    EXPECT_TRUE(hasSchoolHistory(1947));
    EXPECT_EQ(SchoolHistoryText(1946), "");
}

// The full notice for one direction, with its \\r\\n breaks.
struct NoticeCase {
    const char* name;
    ConversionDirection direction;
    const char* text;
};

class HistoryNotice : public ::testing::TestWithParam<NoticeCase> {};

// The two notices differ only in the third line, which names the target of the command that was
// pressed: 年号 for WesternToEra and 西暦 for EraToWestern.
TEST_P(HistoryNotice, IsFourLinesNamingTheCommandToUse) {
    const std::string text = HistoryNoticeText(GetParam().direction);
    EXPECT_EQ(text, GetParam().text);
    // Four lines have three breaks between them and none at the end.
    EXPECT_EQ(countCrLf(text), 3u);
}

// The row names match the enumerators, so a failing test tells the direction at once.
INSTANTIATE_TEST_SUITE_P(
    Directions, HistoryNotice,
    ::testing::Values(NoticeCase{"WesternToEra", ConversionDirection::WesternToEra,
                                 "履歴表示できるのは\r\n"
                                 "1947(昭和22)年～2000(平成12)年までです。\r\n"
                                 "年号に変換したい場合は\r\n"
                                 "チェックボタンをOFFにして下さい。"},
                      NoticeCase{"EraToWestern", ConversionDirection::EraToWestern,
                                 "履歴表示できるのは\r\n"
                                 "1947(昭和22)年～2000(平成12)年までです。\r\n"
                                 "西暦に変換したい場合は\r\n"
                                 "チェックボタンをOFFにして下さい。"}),
    rowName);

} // namespace
} // namespace moq
