// SPDX-License-Identifier: MIT
// The 37-cell grid as the window first loads it.
#include "GridTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace moq::test {
namespace {

TEST(MonthGridDesign, CaptionsEmptyBacksWhiteAndTextColouredByColumn) {
    const MonthGrid grid;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        SCOPED_TRACE("cell " + std::to_string(i));
        EXPECT_EQ(grid.cell(i).caption, "");
        EXPECT_EQ(grid.cell(i).back, Colour::rgb(255, 255, 255));
        EXPECT_EQ(grid.cell(i).fore, columnColour(i));
    }
}

} // namespace
} // namespace moq::test
