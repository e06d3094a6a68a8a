// SPDX-License-Identifier: MIT
#include "calendar/model/CivilDate.h"

#include <chrono>

namespace moq {
namespace {

std::chrono::sys_days daysOf(const CivilDate& date) {
    return std::chrono::year_month_day{std::chrono::year{date.year},
                                       std::chrono::month{static_cast<unsigned>(date.month)},
                                       std::chrono::day{static_cast<unsigned>(date.day)}};
}

} // namespace

int weekdayOf(const CivilDate& date) {
    // c_encoding counts Sunday as 0.
    return static_cast<int>(std::chrono::weekday{daysOf(date)}.c_encoding()) + 1;
}

CivilDate addDays(const CivilDate& date, int days) {
    const std::chrono::year_month_day moved{daysOf(date) + std::chrono::days{days}};
    return CivilDate{static_cast<int>(moved.year()), static_cast<int>(unsigned{moved.month()}),
                     static_cast<int>(unsigned{moved.day()})};
}

} // namespace moq
