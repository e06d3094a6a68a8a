// SPDX-License-Identifier: MIT
// The Gregorian rules the grid is filled by.
#include "calendar/model/CivilDate.h"
#include "calendar/model/FillCalendar.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// Three tables check the date arithmetic apart from the window. Each leap-year row is tested
// twice, through addDays across the end of February and through the last day number that
// FillCalendar writes, so the two cannot disagree unnoticed. The other tables check weekdayOf
// against known weekdays, and addDays forwards, backwards and by nothing.
struct LeapCase {
    const char* name;
    int year;
    bool leap;
};

class GregorianLeapYear : public ::testing::TestWithParam<LeapCase> {};

TEST_P(GregorianLeapYear, DecidesTheLengthOfFebruaryInTheGrid) {
    const LeapCase& c = GetParam();
    // One day after 28 February is the 29th in 2000, but 1 March in 1900.
    EXPECT_EQ(addDays(CivilDate{c.year, 2, 28}, 1),
              (CivilDate{c.year, c.leap ? 2 : 3, c.leap ? 29 : 1}));

    // The grid must be a new one, because FillCalendar leaves cells outside the month alone and
    // old captions there would be counted as days.
    MonthGrid grid;
    FillCalendar(grid, CivilDate{c.year, 2, 1});
    int last = 0;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (!grid.cell(i).caption.empty()) {
            // Day numbers rise with the cells, so the value left after the loop is the length of
            // the month.
            last = std::stoi(grid.cell(i).caption);
        }
    }
    EXPECT_EQ(last, c.leap ? 29 : 28);
}

// 1900 and 2100 divide by 100 but not by 400, so they are common years. 2000 divides by 400 and is
// a leap year.
constexpr LeapCase kLeapYears[] = {
    {"Year1900CenturyNotLeap", 1900, false},
    {"Year2000FourCenturiesLeap", 2000, true},
    {"Year2024Leap", 2024, true},
    {"Year2100CenturyNotLeap", 2100, false},
    {"Year2023Common", 2023, false},
};

INSTANTIATE_TEST_SUITE_P(Years, GregorianLeapYear, ::testing::ValuesIn(kLeapYears), rowName);

// Weekdays as any calendar gives them (here GNU date's).
struct WeekdayCase {
    const char* name;
    CivilDate date;
    int weekday; // Sunday = 1 ... Saturday = 7
};

constexpr WeekdayCase kWeekdays[] = {
    {"Epoch1970Thursday", {1970, 1, 1}, 5},          {"February19th2000Saturday", {2000, 2, 19}, 7},
    {"March1st1900Thursday", {1900, 3, 1}, 5},       {"March1st2000Wednesday", {2000, 3, 1}, 4},
    {"December25th1926Saturday", {1926, 12, 25}, 7}, {"March1st2100Monday", {2100, 3, 1}, 2},
    {"December31st1899Sunday", {1899, 12, 31}, 1},
};

class CivilWeekday : public ::testing::TestWithParam<WeekdayCase> {};

TEST_P(CivilWeekday, CountsSundayAsOne) {
    EXPECT_EQ(weekdayOf(GetParam().date), GetParam().weekday);
}

INSTANTIATE_TEST_SUITE_P(Dates, CivilWeekday, ::testing::ValuesIn(kWeekdays), rowName);

struct MoveCase {
    const char* name;
    CivilDate from;
    int days;
    CivilDate to;
};

// 2000 has 366 days, so 366 days after its first day is 1 January 2001.
constexpr MoveCase kMoves[] = {
    {"OverTheYearsEnd", {2000, 12, 31}, 1, {2001, 1, 1}},
    {"BackOverTheYearsEnd", {2001, 1, 1}, -1, {2000, 12, 31}},
    {"BackToTheLeapDay", {2000, 3, 1}, -1, {2000, 2, 29}},
    {"AWholeLeapYear", {2000, 1, 1}, 366, {2001, 1, 1}},
    {"NoDays", {2000, 2, 19}, 0, {2000, 2, 19}},
};

class CivilDayMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(CivilDayMove, LandsOnTheCalendarsDay) {
    EXPECT_EQ(addDays(GetParam().from, GetParam().days), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(Moves, CivilDayMove, ::testing::ValuesIn(kMoves), rowName);

} // namespace
} // namespace moq::test
