// SPDX-License-Identifier: MIT
#include "calendar/model/SpokenTexts.h"

#include "calendar/model/DateTexts.h"
#include "calendar/model/MonthChoice.h"

namespace moq {

std::string shownMonthText(const CivilDate& shownMonth) {
    return monthTitleText(shownMonth.year, shownMonth.month);
}

std::string monthButtonDescription(const CivilDate& today, int month) {
    const std::optional<MonthChoice> choice = chooseMonth(today, month);
    return choice ? shownMonthText(choice->first) : std::string();
}

std::string monthShownAnnouncement(const MonthPage& page) {
    std::string text = shownMonthText(page.first);
    if (!page.holidayCaption.empty()) {
        text += ' ';
        text += page.holidayCaption;
    }
    return text;
}

} // namespace moq
