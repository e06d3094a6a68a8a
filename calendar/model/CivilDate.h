// SPDX-License-Identifier: MIT
#pragma once

namespace moq {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    int year = 1970;
    int month = 1;
    int day = 1;

    friend constexpr auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// Sunday = 1 ... Saturday = 7.
int weekdayOf(const CivilDate& date);

CivilDate addDays(const CivilDate& date, int days);

} // namespace moq
