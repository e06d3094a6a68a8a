// SPDX-License-Identifier: MIT
#include "calendar/model/MonthPage.h"

#include "calendar/model/DateTexts.h"
#include "calendar/model/FillCalendar.h"
#include "calendar/model/MarkHolidays.h"
#include "calendar/model/MarkToday.h"
#include "calendar/model/MonthChoice.h"

#include <cstdint>

namespace moq {

// Builds a page in a fixed order: captions first, then the highlight and the holidays, since both
// of those find their cells by caption. Start-up clears no captions, so it relies on a grid that
// is still empty. A month button reuses the page and has to remove the former month first.
void loadTodaysMonth(MonthPage& page, const CivilDate& today) {
    page.first = CivilDate{today.year, today.month, 1};
    page.title = titleText(today);
    FillCalendar(page.grid, page.first);
    markToday(page.grid, today.day, HolidayPassMode::StartUp);
    MarkHolidays(page.grid, page.holidayCaption, static_cast<std::int16_t>(today.month),
                 HolidayPassMode::StartUp);
}

void showButtonMonth(MonthPage& page, const CivilDate& today, int month) {
    const std::optional<MonthChoice> choice = chooseMonth(today, month);
    if (!choice) {
        return;
    }
    // FillCalendar writes only the cells of the month's days, so old captions would remain around
    // them. Clearing waits until the month is accepted.
    page.grid.clearCaptions();
    page.first = choice->first;
    page.title = choice->title;
    FillCalendar(page.grid, choice->first);
    markToday(page.grid, choice->today, HolidayPassMode::MonthButton);
    MarkHolidays(page.grid, page.holidayCaption, static_cast<std::int16_t>(month),
                 HolidayPassMode::MonthButton);
}

} // namespace moq
