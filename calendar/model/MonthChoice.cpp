// SPDX-License-Identifier: MIT
#include "calendar/model/MonthChoice.h"

#include "calendar/model/DateTexts.h"

namespace moq {

// Turns a button's month into the month to show, always today's month or one of the eleven after
// it.
std::optional<MonthChoice> chooseMonth(const CivilDate& today, int month) {
    if (month < 1 || month > 12) {
        return std::nullopt;
    }
    if (month == today.month) {
        return MonthChoice{{today.year, month, 1}, titleText(today), today.day};
    }
    // On 20 December 2026 button 1 gives 2027; on 19 February 2000 button 5 gives 2000.
    const int year = month > today.month ? today.year : today.year + 1;
    return MonthChoice{{year, month, 1}, monthTitleText(year, month), std::nullopt};
}

} // namespace moq
