// SPDX-License-Identifier: MIT
// Grids and expected colours for the calendar model tests.
#pragma once

#include "calendar/model/FillCalendar.h"
#include "calendar/model/MonthGrid.h"

#include <algorithm>
#include <ostream>
#include <span>
#include <vector>

namespace moq {

// Readable colours in failure messages.
inline void PrintTo(const Colour& colour, std::ostream* os) {
    if (colour.isButtonText()) {
        *os << "button-text";
        return;
    }
    *os << "RGB(" << int{colour.red} << "," << int{colour.green} << "," << int{colour.blue} << ")";
}

namespace test {

// A grid as the window holds it after filling the month from its design state.
inline MonthGrid gridOf(int year, int month) {
    MonthGrid grid;
    FillCalendar(grid, CivilDate{year, month, 1});
    return grid;
}

// The designed text colour of a column: Sunday red, Saturday blue, the
// weekdays the button-text colour.
inline Colour columnColour(CellIndex i) {
    switch ((i - 1) % 7) {
    case 0:
        return colours::red;
    case 6:
        return colours::blue;
    default:
        return colours::buttonText;
    }
}

// All 37 fore colours after a holiday pass: Sundays and the listed cells red,
// the black cells black, every other cell its column colour.
// Cell 0 in a list stands for no cell.
inline std::vector<Colour> expectedFore(std::span<const CellIndex> red,
                                        std::span<const CellIndex> black = {}) {
    std::vector<Colour> fore;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        const auto listed = [i](std::span<const CellIndex> cells) {
            return std::find(cells.begin(), cells.end(), i) != cells.end();
        };
        if (listed(black)) {
            fore.push_back(colours::black);
        } else if (listed(red)) {
            fore.push_back(colours::red);
        } else {
            fore.push_back(columnColour(i));
        }
    }
    return fore;
}

template <typename Field> std::vector<Field> column(const MonthGrid& grid, Field GridCell::*field) {
    std::vector<Field> values;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        values.push_back(grid.cell(i).*field);
    }
    return values;
}

} // namespace test
} // namespace moq
