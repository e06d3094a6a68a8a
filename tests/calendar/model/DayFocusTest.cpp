// SPDX-License-Identifier: MIT
// The grid by keyboard: where the focus enters, and where the arrow keys,
// Home and End take it within the month's days.
#include "calendar/model/DayFocus.h"
#include "GridTestSupport.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace moq {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// December 2026 begins on a Tuesday: the 1st in cell 3, the 31st in cell 33.
// July 2000 begins on a Saturday: the 1st in cell 7, the 31st in cell 37.
// February 2026 begins on a Sunday: the 1st to the 28th in cells 1 to 28.
struct MoveCase {
    const char* name;
    int year, month;
    CellIndex from;
    DayMove move;
    CellIndex to;
};

// clang-format off
const MoveCase kMoves[] = {
    // name                            year  month from move                    to
    {"RightToTheNextDay",              2026, 12,   22,  DayMove::NextDay,       23},
    {"LeftToTheDayBefore",             2026, 12,   22,  DayMove::PreviousDay,   21},
    {"LeftFromSundayToSaturdayAbove",  2026, 12,   8,   DayMove::PreviousDay,   7},
    {"RightFromSaturdayToSundayBelow", 2026, 12,   7,   DayMove::NextDay,       8},
    {"LeftFromTheFirstStays",          2026, 12,   3,   DayMove::PreviousDay,   3},
    {"RightFromTheLastStays",          2026, 12,   33,  DayMove::NextDay,       33},
    {"UpByAWeek",                      2026, 12,   22,  DayMove::PreviousWeek,  15},
    {"DownByAWeek",                    2026, 12,   22,  DayMove::NextWeek,      29},
    {"UpOntoAnEmptyCellStays",         2026, 12,   9,   DayMove::PreviousWeek,  9},
    {"DownOntoAnEmptyCellStays",       2026, 12,   29,  DayMove::NextWeek,      29},
    {"UpFromTheTopRowStays",           2026, 2,    5,   DayMove::PreviousWeek,  5},
    {"DownToTheLastCellOfAll",         2000, 7,    30,  DayMove::NextWeek,      37},
    {"HomeToTheFirst",                 2026, 12,   22,  DayMove::FirstDay,      3},
    {"EndToTheLast",                   2026, 12,   22,  DayMove::LastDay,       33},
    {"HomeInAMonthFromSunday",         2026, 2,    20,  DayMove::FirstDay,      1},
    {"EndInAMonthToCell37",            2000, 7,    10,  DayMove::LastDay,       37},
    {"EndOnTheLastStays",              2026, 2,    28,  DayMove::LastDay,       28},
};
// clang-format on

class DayMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(DayMoves, StayWithinTheMonthsDays) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(movedDayCell(test::gridOf(c.year, c.month), c.from, c.move), c.to);
}

INSTANTIATE_TEST_SUITE_P(Keys, DayMoves, ::testing::ValuesIn(kMoves), rowName);

// Entering the grid of December 2026 whose cell 22 (the 20th) is today's.
struct EntryCase {
    const char* name;
    std::optional<CivilDate> rememberedMonth; // none: nothing remembered
    CellIndex rememberedCell;
    CivilDate shownMonth;
    bool todayInGrid;
    std::optional<CellIndex> entry;
};

// clang-format off
const EntryCase kEntries[] = {
    // name                              remembered       cell  shown            today  entry
    {"TodaysCellFirst",                  std::nullopt,    0,    {2026, 12, 1},   true,  22},
    {"TheFirstWithoutToday",             std::nullopt,    0,    {2026, 12, 1},   false, 3},
    {"TheCellLeftInTheSameMonth",        {{2026, 12, 1}}, 25,   {2026, 12, 1},   true,  25},
    {"TheCellLeftAnyDayOfTheMonth",      {{2026, 12, 20}},25,   {2026, 12, 1},   false, 25},
    {"AnotherMonthsCellIsForgotten",     {{2027, 1, 1}},  25,   {2026, 12, 1},   true,  22},
    {"TheSameMonthOfAnotherYear",        {{2025, 12, 1}}, 25,   {2026, 12, 1},   false, 3},
    {"ARememberedEmptyCellIsNoDay",      {{2026, 12, 1}}, 2,    {2026, 12, 1},   true,  22},
};
// clang-format on

class GridEntry : public ::testing::TestWithParam<EntryCase> {};

TEST_P(GridEntry, GoesToTheCellLeftTodayOrTheFirst) {
    const EntryCase& c = GetParam();
    MonthGrid grid = test::gridOf(2026, 12);
    grid.cell(22).today = c.todayInGrid;
    DayFocus focus;
    if (c.rememberedMonth) {
        focus.remember(*c.rememberedMonth, c.rememberedCell);
    }
    EXPECT_EQ(focus.entryCell(grid, c.shownMonth), c.entry);
}

INSTANTIATE_TEST_SUITE_P(Entering, GridEntry, ::testing::ValuesIn(kEntries), rowName);

TEST(GridEntry, AGridWithoutDaysHasNoEntry) {
    EXPECT_EQ(DayFocus().entryCell(MonthGrid(), {2026, 12, 1}), std::nullopt);
}

TEST(GridEntry, TheLatestRememberedCellWins) {
    DayFocus focus;
    focus.remember({2026, 12, 1}, 10);
    focus.remember({2026, 12, 1}, 30);
    EXPECT_EQ(focus.entryCell(test::gridOf(2026, 12), {2026, 12, 1}), 30);
}

} // namespace
} // namespace moq
