// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthGrid.h"

#include <optional>

namespace moq {

// The keys that move the keyboard through the month's days.
enum class DayMove { PreviousDay, NextDay, PreviousWeek, NextWeek, FirstDay, LastDay };

// Which day cell holds the keyboard focus of the grid. The grid is one stop
// in the tab order; inside it the focus goes from day to day and never
// onto a cell outside the month's days.
class DayFocus {
public:
    // The cell to focus on entering the grid that shows `shownMonth`: the
    // cell last left while the same month is shown, else the highlighted
    // (today's) cell, else the 1st. None only for a grid without days.
    std::optional<CellIndex> entryCell(const MonthGrid& grid, const CivilDate& shownMonth) const;

    // The keyboard is on `cell` while `shownMonth` is shown; it comes back
    // there on entering the grid again while that month is shown.
    void remember(const CivilDate& shownMonth, CellIndex cell);

private:
    std::optional<CivilDate> leftMonth_; // the month shown when the cell was remembered
    CellIndex leftCell_ = 0;
};

// Whether a cell holds a day of the month.
bool isDayCell(const MonthGrid& grid, CellIndex i);

// Where `move` takes the focus from `from`; a move that would leave the
// month's days stays on `from`.
CellIndex movedDayCell(const MonthGrid& grid, CellIndex from, DayMove move);

} // namespace moq
