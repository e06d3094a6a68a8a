// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/Colour.h"

#include <array>
#include <cstdint>
#include <string>

namespace moq {

// A day cell's position, 1 to 37, Sunday first in rows of seven.
using CellIndex = std::int16_t;
inline constexpr CellIndex kCellCount = 37;

constexpr int cellRow(CellIndex i) {
    return (i - 1) / 7;
}
// 0 = Sunday ... 6 = Saturday.
constexpr int cellColumn(CellIndex i) {
    return (i - 1) % 7;
}

enum class CellClass { Sunday, Weekday, Saturday };

constexpr CellClass cellClassOf(CellIndex i) {
    switch (cellColumn(i)) {
    case 0:
        return CellClass::Sunday;
    case 6:
        return CellClass::Saturday;
    default:
        return CellClass::Weekday;
    }
}

// The colour a cell's text has by its column before any holiday is painted.
constexpr Colour columnForeColour(CellIndex i) {
    switch (cellClassOf(i)) {
    case CellClass::Sunday:
        return colours::red;
    case CellClass::Saturday:
        return colours::blue;
    case CellClass::Weekday:
        break;
    }
    return colours::buttonText;
}

struct GridCell {
    std::string caption; // "" or the day of the month, "1" to "31"
    Colour fore;
    Colour back = colours::white;
    bool holiday = false; // a holiday rule of the last pass leaves it red
    bool today = false;   // the highlight's rule made it today's cell

    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// The 37 day cells of one month laid out in weeks.
class MonthGrid {
public:
    MonthGrid();

    GridCell& cell(CellIndex i) { return cells_.at(static_cast<std::size_t>(i - 1)); }
    const GridCell& cell(CellIndex i) const { return cells_.at(static_cast<std::size_t>(i - 1)); }

    void clearCaptions();

    friend bool operator==(const MonthGrid&, const MonthGrid&) = default;

private:
    std::array<GridCell, kCellCount> cells_;
};

} // namespace moq
