// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"
#include "calendar/model/MonthPage.h"

#include <string>

namespace moq {

// What a screen reader says of the calendar beyond what it shows.

// "2026年12月": the month a grid holds, the name of the list of its days.
std::string shownMonthText(const CivilDate& shownMonth);

// The month the button for `month` shows today: "2027年1月" for button 1 on
// 20 December 2026. Empty for a month outside 1 to 12.
std::string monthButtonDescription(const CivilDate& today, int month);

// Said once after a month button: the month shown and, when there is one,
// its holiday caption, e.g. "2027年1月 1日 元旦 11日 成人の日".
std::string monthShownAnnouncement(const MonthPage& page);

} // namespace moq
