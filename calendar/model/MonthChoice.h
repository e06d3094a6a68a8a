// SPDX-License-Identifier: MIT
#pragma once

#include "calendar/model/CivilDate.h"

#include <optional>
#include <string>

namespace moq {

// What a month button shows, decided from today and the button's month.
struct MonthChoice {
    CivilDate first;          // the 1st of the month shown; its year is the year shown
    std::string title;        // LabelDate1
    std::optional<int> today; // the day whose cell turns yellow; none in another month

    friend bool operator==(const MonthChoice&, const MonthChoice&) = default;
};

// The calendar looks forward: a month before today's lies in the following
// year, today's month and every later one in this year. Only today's month
// names the day in its title and has a highlight. Months outside 1 to 12
// have no choice.
std::optional<MonthChoice> chooseMonth(const CivilDate& today, int month);

} // namespace moq
