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

// The design's columns as cell sets; the other 26 cells are weekdays.
inline constexpr CellIndex kSundayCells[] = {1, 8, 15, 22, 29, 36};
inline constexpr CellIndex kSaturdayCells[] = {7, 14, 21, 28, 35};

inline bool listed(std::span<const CellIndex> cells, CellIndex i) {
    return std::find(cells.begin(), cells.end(), i) != cells.end();
}

// The designed text colour of a cell before any holiday: Sundays red
// RGB(255,0,0), Saturdays blue RGB(0,0,255), weekdays the button-text colour.
inline Colour columnColour(CellIndex i) {
    if (listed(kSundayCells, i)) {
        return Colour::rgb(255, 0, 0);
    }
    if (listed(kSaturdayCells, i)) {
        return Colour::rgb(0, 0, 255);
    }
    return Colour::buttonText();
}

// All 37 fore colours after a holiday pass: Sundays and the listed cells red,
// the black cells black, every other cell its column colour.
// Cell 0 in a list stands for no cell.
inline std::vector<Colour> expectedFore(std::span<const CellIndex> red,
                                        std::span<const CellIndex> black = {}) {
    std::vector<Colour> fore;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (listed(black, i)) {
            fore.push_back(Colour::rgb(0, 0, 0));
        } else if (listed(red, i)) {
            fore.push_back(Colour::rgb(255, 0, 0));
        } else {
            fore.push_back(columnColour(i));
        }
    }
    return fore;
}

// A member of every cell, as `&GridCell::fore`.
template <typename Field> using CellField = Field GridCell::*;

template <typename Field> std::vector<Field> column(const MonthGrid& grid, CellField<Field> field) {
    std::vector<Field> values;
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        values.push_back(grid.cell(i).*field);
    }
    return values;
}

} // namespace test
} // namespace moq
