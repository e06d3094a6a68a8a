// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthGrid.h"

namespace moq {

// Writes the day numbers of first's month into the grid, from the cell of the
// 1st's weekday on. Captions only: nothing is cleared and no colour changes.
void FillCalendar(MonthGrid& grid, const CivilDate& first);

} // namespace moq
