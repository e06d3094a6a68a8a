// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/HolidayPassMode.h"
#include "calendar/model/MonthGrid.h"

#include <optional>

namespace moq {

// Paints yellow the cell whose caption is the text of `today`; none when
// `today` is none. The comparison is of texts, so an empty cell never
// matches. StartUp paints only that cell; MonthButton writes every cell's
// back colour, white for the others, so an earlier highlight goes. Either
// way every cell records whether it is today's.
void markToday(MonthGrid& grid, std::optional<int> today, HolidayPassMode mode);

} // namespace moq
