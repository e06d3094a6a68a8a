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

struct LeapCase {
    const char* name;
    int year;
    bool leap;
};

class GregorianLeapYear : public ::testing::TestWithParam<LeapCase> {};

TEST_P(GregorianLeapYear, DecidesTheLengthOfFebruaryInTheGrid) {
    const LeapCase& c = GetParam();
    EXPECT_EQ(isLeapYear(c.year), c.leap);
    EXPECT_EQ(daysInMonth(c.year, 2), c.leap ? 29 : 28);
    EXPECT_EQ(addDays(CivilDate{c.year, 2, 28}, 1),
              (CivilDate{c.year, c.leap ? 2 : 3, c.leap ? 29 : 1}));

    MonthGrid grid;
    FillCalendar(grid, CivilDate{c.year, 2, 1});
    int last = 0;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (!grid.cell(i).caption.empty()) {
            last = std::stoi(grid.cell(i).caption);
        }
    }
    EXPECT_EQ(last, c.leap ? 29 : 28);
}

constexpr LeapCase kLeapYears[] = {
    {"Year1900CenturyNotLeap", 1900, false},
    {"Year2000FourCenturiesLeap", 2000, true},
    {"Year2024Leap", 2024, true},
    {"Year2100CenturyNotLeap", 2100, false},
    {"Year2023Common", 2023, false},
};

INSTANTIATE_TEST_SUITE_P(Years, GregorianLeapYear, ::testing::ValuesIn(kLeapYears), rowName);

} // namespace
} // namespace moq::test
