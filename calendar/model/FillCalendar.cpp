// SPDX-License-Identifier: MIT
#include "calendar/model/FillCalendar.h"

namespace moq {

void FillCalendar(MonthGrid& grid, const CivilDate& first) {
    auto cell = static_cast<CellIndex>(weekdayOf(first));
    int n = 1;
    // The test follows the write: stop when the next day is a 1st.
    do {
        grid.cell(cell).caption = std::to_string(n);
        ++cell;
        ++n;
    } while (addDays(first, n - 1).day != 1 && cell <= kCellCount);
}

} // namespace moq
