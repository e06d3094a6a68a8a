// SPDX-License-Identifier: MIT
// Today's yellow cell, at start-up and after a month button.
#include "calendar/model/MarkToday.h"
#include "calendar/model/FillCalendar.h"

#include <gtest/gtest.h>

#include <optional>

namespace moq {
namespace {

// February 2000 begins in cell 3, so the 19th is cell 21.
class TodaysHighlight : public ::testing::Test {
protected:
    void SetUp() override {
        FillCalendar(grid, {2000, 2, 1});
        grid.cell(5).back = colours::yellow; // left by an earlier month
        // Red shows that start-up keeps whatever colour a cell had, not just yellow.
        grid.cell(30).back = colours::red;
    }
    MonthGrid grid;
};

TEST_F(TodaysHighlight, StartUpPaintsOnlyTodaysCell) {
    // 19 is the day, not the cell. With the 1st in cell 3 it is found in cell 21.
    markToday(grid, 19, HolidayPassMode::StartUp);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        const Colour expected = i == 21 || i == 5 ? colours::yellow
                                : i == 30         ? colours::red
                                                  : colours::white;
        EXPECT_EQ(grid.cell(i).back, expected) << "cell " << i;
    }
}

// The leftover yellow in cell 5 and red in cell 30 must turn white here, whereas start-up keeps
// both.
TEST_F(TodaysHighlight, MonthButtonWritesEveryCell) {
    markToday(grid, 19, HolidayPassMode::MonthButton);
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        EXPECT_EQ(grid.cell(i).back, i == 21 ? colours::yellow : colours::white) << "cell " << i;
    }
}

TEST_F(TodaysHighlight, NoneOrADayNotShownPaintsNoCellYellow) {
    // February 2000 ends on the 29th, so no cell holds 30. Cell 30 itself holds the 28th and must
    // not be taken for the day.
    for (const std::optional<int> today : {std::optional<int>(), std::optional<int>(30)}) {
        markToday(grid, today, HolidayPassMode::MonthButton);
        for (CellIndex i = 1; i <= kCellCount; ++i) {
            EXPECT_EQ(grid.cell(i).back, colours::white) << "cell " << i;
        }
    }
}

} // namespace
} // namespace moq
