// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthGrid.h"

#include <string>

namespace moq {

// One month as the calendar frame shows it: the title, the 37 day cells and
// the holiday caption.
struct MonthPage {
    CivilDate first; // the 1st of the month shown; its year is the year shown
    std::string title;
    MonthGrid grid;
    std::string holidayCaption = "祝日"; // Label8 as designed, until a pass writes it
};

// The start-up month: today's, with today's cell yellow and the start-up
// holiday pass on the grid as it stands.
void loadTodaysMonth(MonthPage& page, const CivilDate& today);

// A month button's month: captions emptied, the month chosen by
// chooseMonth, every cell's highlight written and the month-button holiday
// pass. A month outside 1 to 12 changes nothing.
void showButtonMonth(MonthPage& page, const CivilDate& today, int month);

} // namespace moq
