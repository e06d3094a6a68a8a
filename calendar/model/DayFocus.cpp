// SPDX-License-Identifier: MIT
#include "calendar/model/DayFocus.h"

namespace moq {
namespace {

// Judges a cell by its caption: a cell with text is a day, an empty one is not. Entering the grid
// tries the remembered cell, then today's, then the first day. A move computes a target cell first
// and tests it afterwards, so the rows and the month's edges need no rules of their own.
std::optional<CellIndex> firstDayCell(const MonthGrid& grid) {
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (isDayCell(grid, i)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<CellIndex> lastDayCell(const MonthGrid& grid) {
    for (CellIndex i = kCellCount; i >= 1; --i) {
        if (isDayCell(grid, i)) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

bool isDayCell(const MonthGrid& grid, CellIndex i) {
    // The range test must come first: cell() throws for an index outside 1 to 37.
    return i >= 1 && i <= kCellCount && !grid.cell(i).caption.empty();
}

std::optional<CellIndex> DayFocus::entryCell(const MonthGrid& grid,
                                             const CivilDate& shownMonth) const {
    // Only year and month are compared. The cell is tested again because it is trusted only while
    // it holds a day of this grid.
    if (leftMonth_ && leftMonth_->year == shownMonth.year &&
        leftMonth_->month == shownMonth.month && isDayCell(grid, leftCell_)) {
        return leftCell_;
    }
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        if (grid.cell(i).today && isDayCell(grid, i)) {
            return i;
        }
    }
    return firstDayCell(grid);
}

void DayFocus::remember(const CivilDate& shownMonth, CellIndex cell) {
    leftMonth_ = shownMonth;
    leftCell_ = cell;
}

CellIndex movedDayCell(const MonthGrid& grid, CellIndex from, DayMove move) {
    std::optional<CellIndex> to;
    switch (move) {
    case DayMove::PreviousDay:
        to = static_cast<CellIndex>(from - 1);
        break;
    case DayMove::NextDay:
        to = static_cast<CellIndex>(from + 1);
        break;
    case DayMove::PreviousWeek:
        to = static_cast<CellIndex>(from - 7);
        break;
    case DayMove::NextWeek:
        to = static_cast<CellIndex>(from + 7);
        break;
    case DayMove::FirstDay:
        to = firstDayCell(grid);
        break;
    case DayMove::LastDay:
        to = lastDayCell(grid);
        break;
    }
    // One test covers every move: PreviousWeek from cell 3 gives -4, which is no day cell, so the
    // focus stays on 3.
    return to && isDayCell(grid, *to) ? *to : from;
}

} // namespace moq
