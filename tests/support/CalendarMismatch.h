// SPDX-License-Identifier: MIT
#pragma once

#include "support/ReferenceCalendar.h"

#include <QString>

#include <string>

namespace moq::test {

class CalendarProbe;

// The month the window must show: `view`'s days, with the cell of `yellowDay`
// yellow (0 for none) and the others white, colours and each cell's
// accessible description by `view`'s holidays, and the title and caption
// given. Empty when all is as expected, else the first difference.
std::string calendarMismatch(const CalendarProbe& probe, const reference::MonthView& view,
                             int yellowDay, const QString& expectedTitle,
                             const QString& expectedCaption);

} // namespace moq::test
