// SPDX-License-Identifier: MIT
// The 37-cell grid as the window first loads it.
#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace moq::test {
namespace {

TEST(MonthGridDesign, CaptionsEmptyBacksWhiteAndTextColouredByColumn) {
    const MonthGrid grid;
    const std::vector<CellIndex> sundays = {1, 8, 15, 22, 29, 36};
    const std::vector<CellIndex> saturdays = {7, 14, 21, 28, 35};
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(grid.cell(i).caption, "");
        EXPECT_EQ(grid.cell(i).back, colours::white);
        const bool sunday = std::find(sundays.begin(), sundays.end(), i) != sundays.end();
        const bool saturday = std::find(saturdays.begin(), saturdays.end(), i) != saturdays.end();
        const Colour expected = sunday     ? colours::red
                                : saturday ? colours::blue
                                           : colours::buttonText;
        EXPECT_EQ(grid.cell(i).fore, expected);
    }
}

} // namespace
} // namespace moq::test
