// SPDX-License-Identifier: MIT
// The fill of one month's day numbers into the 37-cell grid.
#include "GridTestSupport.h"
#include "support/Rows.h"

#include <gtest/gtest.h>

#include <string>

namespace moq::test {
namespace {

using moq::test::PrintTo;
using moq::test::rowName;

// The tests pin down which cells FillCalendar writes and what it leaves alone. The table test
// fills a grid whose cells are all marked beforehand and works out the expected caption of each
// cell from the row. Two further tests show that a shorter month leaves the tail of a longer one
// standing, and that the fill does not touch colours, so clearing and colouring are left to other
// steps.
struct FillCase {
    const char* name;
    int year;
    int month;
    CellIndex firstCell; // where "1" goes
    int days;
};

class GridFill : public ::testing::TestWithParam<FillCase> {};

// Marks every cell, so a cell the fill must not touch shows it was left alone.
MonthGrid markedGrid() {
    MonthGrid grid;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        grid.cell(i).caption = "old";
    }
    return grid;
}

TEST_P(GridFill, WritesTheMonthsDaysFromTheCellOfItsFirstWeekdayAndNothingElse) {
    const FillCase& c = GetParam();
    MonthGrid grid = markedGrid();
    FillCalendar(grid, CivilDate{c.year, c.month, 1});
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        // With the 1st in cell 3, cell 3 gives 1 and cell 31 gives 29. Cells 1 and 2 give -1 and
        // 0, which are no days and must keep their mark.
        const int day = i - c.firstCell + 1;
        const std::string expected = day >= 1 && day <= c.days ? std::to_string(day) : "old";
        EXPECT_EQ(grid.cell(i).caption, expected);
    }
}

// January 2000 is the longest reach: 31 days from cell 7 end in cell 37, the last one.
INSTANTIATE_TEST_SUITE_P(Months, GridFill,
                         ::testing::Values(FillCase{"February2009FromSunday", 2009, 2, 1, 28},
                                           FillCase{"January2000FromSaturday", 2000, 1, 7, 31},
                                           FillCase{"April2000FromSaturday", 2000, 4, 7, 30},
                                           FillCase{"February2000LeapFromTuesday", 2000, 2, 3, 29},
                                           FillCase{"February1900NotLeap", 1900, 2, 5, 28},
                                           FillCase{"September2000FromFriday", 2000, 9, 6, 30},
                                           FillCase{"December2000FromFriday", 2000, 12, 6, 31}),
                         rowName);

TEST(GridFillOverLongerMonth, LeavesTheOldCaptionsAfterTheLastDay) {
    MonthGrid grid = gridOf(2000, 1); // "1" to "31" in cells 7 to 37
    FillCalendar(grid, CivilDate{2009, 2, 1});
    for (CellIndex i = 1; i <= 28; ++i) {
        EXPECT_EQ(grid.cell(i).caption, std::to_string(i));
    }
    for (CellIndex i = 29; i <= kCellCount; ++i) {
        // January's 1st was in cell 7, so cell i still holds i - 6: "23" in cell 29 up to "31" in
        // cell 37.
        EXPECT_EQ(grid.cell(i).caption, std::to_string(i - 6)) << "cell " << i;
    }
}

TEST(GridFillColours, LeavesEveryForeAndBackColourAsItWas) {
    MonthGrid grid;
    // These four cells all receive a day number below, since January 2000 fills cells 7 to 37, so
    // a fill that reset colours would be caught.
    grid.cell(21).back = colours::yellow;
    grid.cell(9).fore = colours::black;
    grid.cell(13).fore = colours::red;
    grid.cell(37).back = colours::blue;
    const auto fore = column(grid, &GridCell::fore);
    const auto back = column(grid, &GridCell::back);

    FillCalendar(grid, CivilDate{2000, 1, 1});

    EXPECT_EQ(column(grid, &GridCell::fore), fore);
    EXPECT_EQ(column(grid, &GridCell::back), back);
}

} // namespace
} // namespace moq::test
