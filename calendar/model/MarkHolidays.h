// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/HolidayPassMode.h"
#include "calendar/model/MonthGrid.h"

#include <cstdint>
#include <string>

namespace moq {

// Paints the fixed public holidays of `month` red and writes their names into
// `holidayCaption`. The grid must hold that month as FillCalendar wrote it;
// the rules compare captions only, never dates. Each cell records whether a
// rule leaves it red, and the red is painted from that record. A month
// outside 1 to 12 changes nothing.
void MarkHolidays(MonthGrid& grid, std::string& holidayCaption, std::int16_t month,
                  HolidayPassMode mode);

} // namespace moq
