// SPDX-License-Identifier: MIT
#include "calendar/model/MarkToday.h"

#include <string>

namespace moq {

// Finds today's cell by comparing captions with the day's number as text, so the captions must be
// written before this runs.
void markToday(MonthGrid& grid, std::optional<int> today, HolidayPassMode mode) {
    const std::string day = today ? std::to_string(*today) : std::string();
    for (CellIndex i = 1; i <= kCellCount; ++i) {
        GridCell& cell = grid.cell(i);
        // Without a day the text is empty and would equal every empty caption, hence the test of
        // `today` first.
        const bool isToday = today && cell.caption == day;
        cell.today = isToday;
        if (isToday) {
            cell.back = colours::yellow;
        } else if (mode == HolidayPassMode::MonthButton) {
            cell.back = colours::white;
        }
    }
}

} // namespace moq
