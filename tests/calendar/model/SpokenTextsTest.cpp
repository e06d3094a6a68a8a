// SPDX-License-Identifier: MIT
// What a screen reader says of the calendar: a month button's month, the
// month a button has just shown, and a day cell, on the page the calendar
// shows at start-up and after month buttons. The dates' weekdays are the
// printed calendar's, the holidays the design's.
#include "calendar/model/SpokenTexts.h"
#include "calendar/model/MonthPage.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct ButtonCase {
    const char* name;
    CivilDate today;
    int button;
    const char* spokenName;
};

// clang-format off
const ButtonCase kButtons[] = {
    // name                        today           button spoken name
    {"EarlierMonthNextYear",       {2026, 12, 20}, 1,     "1 2027年1月"},
    {"TodaysMonthWithoutTheDay",   {2026, 12, 20}, 12,    "12 2026年12月"},
    {"LaterMonthThisYear",         {2000, 2, 19},  5,     "5 2000年5月"},
    {"JanuaryEveryMonthThisYear",  {2001, 1, 1},   12,    "12 2001年12月"},
    {"NoMonthBelowOne",            {2026, 12, 20}, 0,     ""},
    {"NoMonthAboveTwelve",         {2026, 12, 20}, 13,    ""},
};
// clang-format on

class MonthButtonName : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(MonthButtonName, IsItsNumberAndTheMonthItShowsToday) {
    const ButtonCase& c = GetParam();
    EXPECT_EQ(monthButtonName(c.today, c.button), c.spokenName);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MonthButtonName, ::testing::ValuesIn(kButtons), rowName);

struct ShownCase {
    const char* name;
    CivilDate today;
    int button;
    const char* announcement;
    const char* onReturn; // said on coming back to the calendar
};

// clang-format off
const ShownCase kShown[] = {
    // name                          today           button announcement / on return
    {"JanuaryAndItsTwoHolidays",     {2026, 12, 20}, 1,     "2027年1月 1日 元旦 11日 成人の日", "2027年1月"},
    {"TodaysMonthByMonthAlone",      {2026, 12, 20}, 12,    "2026年12月 23日 天皇誕生日",       "2026年12月"},
    {"JuneHasNoHolidayToSay",        {2026, 12, 20}, 6,     "2027年6月",                        "2027年6月"},
    {"MayKeepsItsIdeographicSpaces", {2000, 2, 19},  5,
     "2000年5月 3日 憲法記念日\u30004日 国民の休日\u30005日 こどもの日", "2000年5月"},
};
// clang-format on

class MonthShownAnnouncement : public ::testing::TestWithParam<ShownCase> {};

TEST_P(MonthShownAnnouncement, SaysTheMonthAndItsHolidays) {
    const ShownCase& c = GetParam();
    MonthPage page;
    showButtonMonth(page, c.today, c.button);
    EXPECT_EQ(monthShownAnnouncement(page), c.announcement);
    EXPECT_EQ(monthShownOnReturn(page), c.onReturn);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MonthShownAnnouncement, ::testing::ValuesIn(kShown), rowName);

} // namespace
} // namespace moq

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

struct Heard {
    CellIndex cell;
    const char* spoken;
};

struct CellCase {
    const char* name;
    CivilDate today;
    std::vector<int> buttons; // pressed in order; none: the start-up page
    std::vector<Heard> heard;
};

const CellCase kCases[] = {
    {"StartUpOnASaturday",
     {2000, 2, 19},
     {},
     {{21, "2000年2月19日 土曜日 今日"},
      {13, "2000年2月11日 金曜日 祝日 建国記念日"},
      {8, "2000年2月6日 日曜日"},
      {31, "2000年2月29日 火曜日"},
      {2, ""},
      {32, ""}}},
    {"StartUpOnAHoliday",
     {2000, 5, 5},
     {},
     {{6, "2000年5月5日 金曜日 今日 祝日 こどもの日"}, {4, "2000年5月3日 水曜日 祝日 憲法記念日"}}},
    {"TodaysMonthByItsButton", {2000, 2, 19}, {2}, {{21, "2000年2月19日 土曜日 今日"}}},
    {"HolidayOnASundayAndItsSubstituteMonday",
     {2001, 1, 10},
     {2},
     {{15, "2001年2月11日 日曜日 祝日 建国記念日"}, {16, "2001年2月12日 月曜日 祝日 振替休日"}}},
    {"HolidayOnASaturdayHasNoSubstitute",
     {2001, 6, 1},
     {11},
     {{7, "2001年11月3日 土曜日 祝日 文化の日"}, {8, "2001年11月4日 日曜日"}}},
    {"AnEarlierMonthIsNextYearsWithNewYearOnASunday",
     {2005, 6, 15},
     {1},
     {{1, "2006年1月1日 日曜日 祝日 元旦"},
      {2, "2006年1月2日 月曜日 祝日 振替休日"},
      {9, "2006年1月9日 月曜日 祝日 成人の日"},
      {16, "2006年1月16日 月曜日"}}},
    {"SecondMondayInCell16LeavesCell9NoHoliday",
     {2002, 3, 1},
     {10},
     {{9, "2002年10月7日 月曜日"}, {16, "2002年10月14日 月曜日 祝日 体育の日"}}},
    {"TheHolidayCaptionNamesEachHolidayOfDecember",
     {2026, 12, 20},
     {},
     {{25, "2026年12月23日 水曜日 祝日 天皇誕生日"},
      {22, "2026年12月20日 日曜日 今日"},
      {24, "2026年12月22日 火曜日"}}},
    {"SeveralHolidaysOfMayAndTheSubstituteForTheFourth",
     {2008, 1, 10},
     {5},
     {{7, "2008年5月3日 土曜日 祝日 憲法記念日"},
      {8, "2008年5月4日 日曜日 祝日 国民の休日"},
      {9, "2008年5月5日 月曜日 祝日 こどもの日"},
      {10, "2008年5月6日 火曜日 祝日 振替休日"},
      {11, "2008年5月7日 水曜日"}}},
    {"BothHolidaysOfSeptemberWithTheSubstituteForTheEquinox",
     {2001, 1, 10},
     {9},
     {{21, "2001年9月15日 土曜日 祝日 敬老の日"},
      {29, "2001年9月23日 日曜日 祝日 秋分の日"},
      {30, "2001年9月24日 月曜日 祝日 振替休日"},
      {22, "2001年9月16日 日曜日"}}},
    {"LabourThanksgivingOnASundayAndItsSubstitute",
     {2003, 1, 10},
     {11},
     {{9, "2003年11月3日 月曜日 祝日 文化の日"},
      {29, "2003年11月23日 日曜日 祝日 勤労感謝の日"},
      {30, "2003年11月24日 月曜日 祝日 振替休日"},
      {10, "2003年11月4日 火曜日"}}},
    {"SecondMondayInCell9IsComingOfAgeDay",
     {2006, 6, 1},
     {1},
     {{2, "2007年1月1日 月曜日 祝日 元旦"},
      {9, "2007年1月8日 月曜日 祝日 成人の日"},
      {3, "2007年1月2日 火曜日"}}},
    {"GreeneryDayMarineDayAndTheEquinoxOfMarch",
     {2001, 1, 10},
     {3, 4, 7},
     {{20, "2001年7月20日 金曜日 祝日 海の日"}, {21, "2001年7月21日 土曜日"}}},
    {"JuneAfterAMayFullOfHolidays",
     {2009, 4, 20},
     {5, 6},
     {{8, "2009年6月7日 日曜日"}, {9, "2009年6月8日 月曜日"}, {11, "2009年6月10日 水曜日"}}},
    {"AnotherMonthAfterTodaysLosesToday",
     {2000, 2, 19},
     {2, 3},
     {{21, "2000年3月18日 土曜日"}, {23, "2000年3月20日 月曜日 祝日 春分の日"}}},
};

class CellName : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellName, FullDateWeekdayTodayAndHoliday) {
    const CellCase& c = GetParam();
    MonthPage page;
    loadTodaysMonth(page, c.today);
    for (int month : c.buttons) {
        showButtonMonth(page, c.today, month);
    }
    for (const Heard& h : c.heard) {
        EXPECT_EQ(dayCellName(page.first, h.cell, page.grid.cell(h.cell), page.holidayCaption),
                  h.spoken)
            << "cell " << h.cell;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CellName, ::testing::ValuesIn(kCases), rowName);

// The red and the word come from one record: no cell is named a holiday
// that is not red, and every red cell but a plain Sunday is named one.
TEST(CellNameRecord, HolidayWordOnlyOnRedCellsInEveryMonthOfAYear) {
    const CivilDate today{2003, 1, 1};
    MonthPage page;
    loadTodaysMonth(page, today);
    int holidays = 0;
    int substitutes = 0;
    for (int month = 1; month <= 12; ++month) {
        showButtonMonth(page, today, month);
        for (CellIndex i = 1; i <= kCellCount; ++i) {
            const std::string text =
                dayCellName(page.first, i, page.grid.cell(i), page.holidayCaption);
            const bool word = text.find(" 祝日 ") != std::string::npos;
            holidays += word ? 1 : 0;
            substitutes += text.ends_with(" 祝日 振替休日") ? 1 : 0;
            if (word) {
                EXPECT_EQ(page.grid.cell(i).fore, colours::red) << month << "月 cell " << i;
            } else if (page.grid.cell(i).fore == colours::red && cellColumn(i) != 0) {
                ADD_FAILURE() << month << "月 cell " << i << " red but heard as " << text;
            }
        }
    }
    // 2003: the 13 fixed days, the two second Mondays, and the substitutes
    // for the three that fell on a Sunday (4 May, 20 July, 23 November).
    EXPECT_EQ(holidays, 13 + 2 + 3);
    EXPECT_EQ(substitutes, 3);
}

} // namespace
} // namespace moq::test
