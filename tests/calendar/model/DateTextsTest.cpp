// SPDX-License-Identifier: MIT
// The calendar's date texts.
#include "calendar/model/DateTexts.h"
#include "calendar/model/CivilDate.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Two tables check the texts built from a date. A title row holds both forms for one date, with
// the day from titleText and without it from monthTitleText, while a caption row holds the short
// form with the weekday sign from minimisedCaption.
struct TitleCase {
    const char* name;
    CivilDate date;
    const char* today;      // the title for today
    const char* otherMonth; // the title of that month shown by a button
};

class DateTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DateTitle, NumbersWithoutLeadingZeros) {
    const TitleCase& c = GetParam();
    EXPECT_EQ(titleText(c.date), c.today);
    // Only year and month are passed, so the day cannot reach this title.
    EXPECT_EQ(monthTitleText(c.date.year, c.date.month), c.otherMonth);
}

// The rows mix one-digit and two-digit months and days, so padding such as 02 for February would
// fail.
constexpr TitleCase kTitles[] = {
    {"NineteenthOfFebruary", {2000, 2, 19}, "2000年2月19日", "2000年2月"},
    {"FirstOfJanuary", {2001, 1, 1}, "2001年1月1日", "2001年1月"},
    {"NewYearsEve", {1999, 12, 31}, "1999年12月31日", "1999年12月"},
    {"FifthOfMay", {2000, 5, 5}, "2000年5月5日", "2000年5月"},
};

INSTANTIATE_TEST_SUITE_P(Dates, DateTitle, ::testing::ValuesIn(kTitles), rowName);

struct CaptionCase {
    const char* name;
    CivilDate date;
    const char* caption;
};

class MinimisedCaptionText : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(MinimisedCaptionText, MonthSlashDayAndWeekdaySign) {
    EXPECT_EQ(minimisedCaption(GetParam().date), GetParam().caption);
}

// 13 to 19 February 2000 run from Sunday to Saturday, which covers each weekday sign once. The
// rows after them vary the number of digits and include the leap day.
constexpr CaptionCase kCaptions[] = {
    {"Sunday", {2000, 2, 13}, "2/13(日)"},   {"Monday", {2000, 2, 14}, "2/14(月)"},
    {"Tuesday", {2000, 2, 15}, "2/15(火)"},  {"Wednesday", {2000, 2, 16}, "2/16(水)"},
    {"Thursday", {2000, 2, 17}, "2/17(木)"}, {"Friday", {2000, 2, 18}, "2/18(金)"},
    {"Saturday", {2000, 2, 19}, "2/19(土)"}, {"SingleDigits", {2000, 1, 5}, "1/5(水)"},
    {"LeapDay", {2000, 2, 29}, "2/29(火)"},  {"NewYearsEve", {2000, 12, 31}, "12/31(日)"},
};

INSTANTIATE_TEST_SUITE_P(Dates, MinimisedCaptionText, ::testing::ValuesIn(kCaptions), rowName);

} // namespace
} // namespace moq::test
