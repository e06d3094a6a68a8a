// SPDX-License-Identifier: MIT
// What a screen reader says of the calendar: the list's month, a month
// button's month, and the month a button has just shown.
#include "calendar/model/SpokenTexts.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <string>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

TEST(ShownMonthText, IsTheYearAndTheMonth) {
    EXPECT_EQ(shownMonthText({2026, 12, 1}), "2026年12月");
    EXPECT_EQ(shownMonthText({2027, 1, 31}), "2027年1月"); // the day is no part of it
}

struct ButtonCase {
    const char* name;
    CivilDate today;
    int button;
    const char* description;
};

// clang-format off
const ButtonCase kButtons[] = {
    // name                        today           button description
    {"EarlierMonthNextYear",       {2026, 12, 20}, 1,     "2027年1月"},
    {"TodaysMonthWithoutTheDay",   {2026, 12, 20}, 12,    "2026年12月"},
    {"LaterMonthThisYear",         {2000, 2, 19},  5,     "2000年5月"},
    {"JanuaryEveryMonthThisYear",  {2001, 1, 1},   12,    "2001年12月"},
    {"NoMonthBelowOne",            {2026, 12, 20}, 0,     ""},
    {"NoMonthAboveTwelve",         {2026, 12, 20}, 13,    ""},
};
// clang-format on

class MonthButtonDescription : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MonthButtonDescription, IsTheMonthTheButtonShowsToday) {
    const ButtonCase& c = GetParam();
    EXPECT_EQ(monthButtonDescription(c.today, c.button), c.description);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MonthButtonDescription, ::testing::ValuesIn(kButtons), rowName);

struct ShownCase {
    const char* name;
    CivilDate today;
    int button;
    const char* announcement;
};

// clang-format off
const ShownCase kShown[] = {
    // name                          today           button announcement
    {"JanuaryAndItsTwoHolidays",     {2026, 12, 20}, 1,     "2027年1月 1日 元旦 11日 成人の日"},
    {"TodaysMonthByMonthAlone",      {2026, 12, 20}, 12,    "2026年12月 23日 天皇誕生日"},
    {"JuneHasNoHolidayToSay",        {2026, 12, 20}, 6,     "2027年6月"},
    {"MayKeepsItsIdeographicSpaces", {2000, 2, 19},  5,
     "2000年5月 3日 憲法記念日\u30004日 国民の休日\u30005日 こどもの日"},
};
// clang-format on

class MonthShownAnnouncement : public ::testing::TestWithParam<ShownCase> {};

TEST_P(MonthShownAnnouncement, SaysTheMonthAndItsHolidays) {
    const ShownCase& c = GetParam();
    MonthPage page;
    showButtonMonth(page, c.today, c.button);
    EXPECT_EQ(monthShownAnnouncement(page), c.announcement);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MonthShownAnnouncement, ::testing::ValuesIn(kShown), rowName);

} // namespace
} // namespace moq
